/// An asset bundle: a zip file, read from memory.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Bundle {
public:
    /// One file of a bundle. Its extension decides which kind it is.
    struct Asset {
        virtual ~Asset() = default;
        std::string name;  ///< The path inside the bundle.
        std::string bytes;
        bool destroyed = false;  ///< Set, and `bytes` emptied, when the bundle is unloaded with its assets.
    };
    struct Text : Asset {};     ///< .txt, .json, .lua, .bytes
    struct Sound : Asset {};    ///< .wav, .mp3, .ogg
    struct Picture : Asset {};  ///< .svg, .png

    /// Unpacks and checks every file. Throws `std::runtime_error` when the bytes are not a sound zip file.
    static std::shared_ptr<Bundle> from_memory(std::string_view bytes);

    /// The asset of that kind, named by its path or its file name, with or without extension, in any case.
    /// Null when there is none.
    template <class T = Asset>
    std::shared_ptr<const T> load(std::string_view name) const {
        for (const auto& asset : assets_) {
            auto typed = std::dynamic_pointer_cast<const T>(asset);
            if (typed && answers_to(*asset, name)) return typed;
        }
        return nullptr;
    }
    std::vector<std::string> names() const;

    /// Empties the bundle. Assets already taken from it stay usable unless `destroy_assets` is set.
    void unload(bool destroy_assets);
    bool loaded() const { return loaded_; }

private:
    static bool answers_to(const Asset& asset, std::string_view name);

    std::vector<std::shared_ptr<Asset>> assets_;
    bool loaded_ = true;
};

}  // namespace engine
