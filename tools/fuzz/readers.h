/// The readers of files that may be damaged or come from a server, each behind one entry point that takes any bytes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Reader {
    std::string_view name;
    /// Sound inputs, made from the shipped content.
    std::vector<std::string> (*seeds)();
    /// Returns whether the input was accepted. It throws only when the reader has broken its own promise.
    bool (*read)(std::string_view input);
};

std::span<const Reader> readers();
/// Throws when there is none of that name.
const Reader& reader_named(std::string_view name);

/// Opens the app, silent and without a scene, on a temporary data folder. Call it once, before any reader.
void open_app();

}  // namespace fuzz
