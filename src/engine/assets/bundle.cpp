/*
 * Unpacks a zip archive from memory into one object per file, whose class follows from the
 * extension. `from_memory` opens the archive, then sizes, creates and fills the assets in archive
 * order; the first fault throws through `reject`, so no half-filled bundle gets out. The archive
 * is closed by the time the bundle is returned, and later lookups work on the unpacked copies
 * alone.
 */
#include "engine/assets/bundle.h"

#include <zip.h>

#include <filesystem>

#include "engine/base/text.h"

namespace engine {
namespace {

/// A damaged header can claim any size, so there is a limit to what is believed.
constexpr zip_uint64_t max_unpacked_bytes = 512u << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ArchiveFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

[[noreturn]] void reject(std::string_view reason) {
    throw std::runtime_error(fmt::format("bad bundle: {}", reason));
}

Archive open_archive(std::string_view bytes) {
    // The library takes no bytes at all for a new, empty archive.
    if (bytes.empty()) reject("no data");
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller. They are not copied, so they must outlive the
    // archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr, zip_discard);
    // Copied before `zip_error_fini`, which frees the message.
    std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        // Opening takes over the source only when it succeeds; after a failure it still has to be
        // freed here.
        zip_source_free(source);
        reject(reason);
    }
    return archive;
}

std::string unpack(zip_t* archive, const zip_stat_t& entry) {
    ArchiveFile file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!file) reject(zip_strerror(archive));
    // Memory grows with what really unpacks, not with what the header claims.
    std::string bytes;
    char block[16 * 1024];
    zip_int64_t count = 0;
    // Goes on at exactly the claimed size, to reach the read that returns 0: 20000 bytes may come
    // as 16384, 3616 and 0. An entry that claims 100 bytes but holds far more stops after the
    // block that passes 100.
    while (bytes.size() <= entry.size && (count = zip_fread(file.get(), block, sizeof block)) > 0)
        bytes.append(block, count);
    // The checksum is compared by the read that finds the end.
    if (count != 0 || bytes.size() != entry.size) reject(fmt::format("{} is damaged", entry.name));
    return bytes;
}

// Goes by the extension in any case, so "LOGO.PNG" is a picture. An unknown extension gives a
// plain `Asset`, which `load` finds when asked for no particular kind.
std::shared_ptr<Bundle::Asset> new_asset(std::string_view name) {
    const std::string type = std::filesystem::path(to_lower(name)).extension();
    if (type == ".txt" || type == ".json" || type == ".lua" || type == ".bytes")
        return std::make_shared<Bundle::Text>();
    if (type == ".wav" || type == ".mp3" || type == ".ogg") return std::make_shared<Bundle::Sound>();
    if (type == ".svg" || type == ".png") return std::make_shared<Bundle::Picture>();
    return std::make_shared<Bundle::Asset>();
}

}  // namespace

std::shared_ptr<Bundle> Bundle::from_memory(std::string_view bytes) {
    Archive archive = open_archive(bytes);
    auto bundle = std::make_shared<Bundle>();
    // What remains for the whole bundle, not per file: after an entry of 300 MiB, another of 300
    // is refused because 212 are left.
    zip_uint64_t room = max_unpacked_bytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0) reject(zip_strerror(archive.get()));
        if (std::string_view(entry.name).ends_with('/')) continue;
        // Must come before the subtraction, as `room` is unsigned and would wrap around.
        if (entry.size > room) reject("too large");
        room -= entry.size;

        auto asset = new_asset(entry.name);
        asset->name = entry.name;
        asset->bytes = unpack(archive.get(), entry);
        bundle->assets_.push_back(std::move(asset));
    }
    return bundle;
}

// "ui/icons/Star.png" answers to "ui/icons/star.png", "ui/icons/star", "star.png" and "star", but
// not to "icons/star". When several assets fit, `load` takes the first in archive order.
bool Bundle::answers_to(const Asset& asset, std::string_view name) {
    const std::string wanted = to_lower(name);
    const std::filesystem::path path = to_lower(asset.name);
    return wanted == path || wanted == path.filename() || wanted == path.stem() ||
           wanted == path.parent_path() / path.stem();
}

std::vector<std::string> Bundle::names() const {
    std::vector<std::string> result;
    for (const auto& asset : assets_) result.push_back(asset->name);
    return result;
}

void Bundle::unload(bool destroy_assets) {
    if (destroy_assets) {
        // Has to happen before `assets_` is cleared, while the bundle can still reach assets that
        // others hold.
        for (auto& asset : assets_) {
            // Swapping with an empty string gives the memory back, which `clear` need not do.
            std::string().swap(asset->bytes);
            asset->destroyed = true;
        }
    }
    assets_.clear();
    loaded_ = false;
}

}  // namespace engine
