/// libFuzzer's way into the readers. The variable SKERRY_READER names the one to feed; see tools/fuzz/run.
#include <cstdint>
#include <cstdlib>

#include "readers.h"

static const fuzz::Reader* reader = nullptr;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("SKERRY_READER");
    reader = &fuzz::reader_named(name ? name : "");
    fuzz::open_app();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reader->read({reinterpret_cast<const char*>(data), size});
    return 0;
}
