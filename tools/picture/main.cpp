// Draws models, pictures, templates, panels and scenes to a PNG: one alone, or many as a labelled contact sheet.
#include "app/screen_size.h"
#include "engine/assets/assets.h"
#include "engine/render/drawing.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "game/ui/text/LanguagesManager.h"
#include "platform/device.h"
#include "platform/log.h"
#include "stage.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cmath>

namespace picture {
namespace {

using engine::Int2;
using engine::Texture;

constexpr int label_height = 24;  // Pixels.

// The callback for --size keeps a reference to options, so options must still exist when the
// command is parsed. An option that is not given leaves the default from the struct.
void declare(CLI::App& command, Options& options) {
    command.add_option("paths", options.paths, "Resource paths: things, families or folders")->required();
    command.add_option("-o,--output", options.output, "The PNG file to write");
    command.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = app::parse_screen_size(text); }, "WxH of each subject");
    command.add_option("--columns", options.columns, "Of a contact sheet");
    command.add_option("--yaw", options.yaw, "Degrees that the camera is turned to the right");
    command.add_option("--pitch", options.pitch, "Degrees that the camera looks down (50)");
    command.add_option("--zoom", options.zoom, "Above 1 is closer");
    // Exactly three values are required, so options.at is either empty or can be indexed up to 2,
    // as the stage does without checking.
    command.add_option("--at", options.at, "X,Y,Z to look at with the game's lens")->delimiter(',')->expected(3);
    command.add_option("--distance", options.distance, "From the point given by --at");
    command.add_option("--ground", options.ground, "The height of the ground, for a subject without a Sun");
    command.add_flag("--sea", options.sea, "Stand it in the sea, not on grass");
    command.add_option("--state", options.state, "The animator state to show");
    command.add_option("--time", options.time, "Seconds into that state, and into particle effects");
    command.add_option("--show", options.show, "Names or paths of objects to switch on")->delimiter(',');
    command.add_option("--hide", options.hide, "Names or paths of objects to switch off")->delimiter(',');
    command.add_option("--keep", options.keep, "Game components that may run")->delimiter(',');
    command.add_option("--language", options.language, "A language by its name or tag, such as Thai or th");
    command.add_option("--notch", options.notch, "Pixels");
    command.add_option("--quality", options.quality, "0, 1 or 2");
    command.add_option("--frames", options.timed_frames, "Time this many frames of each subject");
}

// Walks folders depth first and appends everything else in the order found. A failing entry is
// logged and its siblings go on, but a failure on a path given by the user leaves this function
// and ends the run.
void gather(const std::string& path, std::vector<std::string>& subjects) {
    if (kind_of(path) != Kind::folder) return subjects.push_back(path);
    for (const std::string& entry : engine::assets::list(path)) {
        try {
            gather(entry, subjects);
        } catch (const std::exception& failure) {
            platform::log::error("{}: {}", entry, failure.what());
        }
    }
}

// The first subject decides for all, so a mixed list gets the size that suits its first entry. The
// list must not be empty.
Int2 usual_size(const std::vector<std::string>& subjects) {
    const Kind kind = kind_of(subjects[0]);
    const bool alone = subjects.size() == 1;
    if (kind == Kind::panel || kind == Kind::scene) return alone ? Int2(540, 960) : Int2(360, 640);
    if (alone) return Int2(800);
    // Pictures get 150 pixels; other things get 360 on a sheet of up to 16 and 240 beyond that.
    return Int2(kind == Kind::picture ? 150 : subjects.size() <= 16 ? 360 : 240);
}

void time_frames(const std::string& path, int count) {
    std::vector<double> times;
    engine::DrawStats stats;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine::step();
        stats = engine::draw_frame();
        // Inside the measured span, so that the time covers the drawing itself and not just the
        // handing over of commands.
        engine::finish_drawing();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // Needs at least one frame, which the caller checks. For an even count this takes the upper of
    // the two middle times: with 4 frames it is the third fastest. The draw calls and triangles
    // are those of the last frame.
    fmt::print("{}: median {:.2f} ms, fastest {:.2f} ms, {} draw calls, {} triangles\n", path, times[times.size() / 2],
               times[0], stats.draw_calls, stats.triangles);
}

std::shared_ptr<Texture> draw(const std::string& path, Int2 size, const Options& options) {
    // Set before staging, because the stage reads the screen size to fit pictures and frame the
    // camera.
    platform::device::facts().screen_size = size;
    put_on_stage(path, options);
    // Captured before any timing, since time_frames steps the engine and would move the subject
    // past the moment asked for.
    auto pixels = engine::capture_screen();
    if (options.timed_frames > 0) time_frames(path, options.timed_frames);
    return pixels;
}

// Labels a subject with the last two segments of its path, so "a/b/c" reads "b/c". With fewer than
// two slashes slash_before is npos, and adding 1 wraps it to 0, which keeps the whole path.
std::shared_ptr<Texture> draw_label(const std::string& path, int width) {
    const std::size_t last_slash = path.rfind('/');
    const std::size_t slash_before = last_slash == path.npos ? path.npos : path.rfind('/', last_slash - 1);
    platform::device::facts().screen_size = {width, label_height};
    put_label_on_stage(path.substr(slash_before + 1));
    return engine::capture_screen();
}

std::shared_ptr<Texture> draw_sheet(const std::vector<std::string>& subjects, Int2 size, const Options& options) {
    const int count = static_cast<int>(subjects.size());
    // Chooses the columns that make the sheet roughly square. Ten subjects of 360 by 640 give the
    // root of 17.8, about 4.2, so 5 columns and 2 rows: 1800 by 1328 pixels with the labels.
    const int square = engine::ceil_to_int(std::sqrt(1.0 * count * size.y / size.x));
    const int columns = std::min(count, options.columns > 0 ? options.columns : square);
    const Int2 cell = size + Int2(0, label_height);
    // The division rounds up, so a last row that is only partly filled still gets its space.
    auto sheet = std::make_shared<Texture>(cell * Int2(columns, (count + columns - 1) / columns));
    for (int i = 0; i < count; ++i) {
        const auto paste = [&](const std::shared_ptr<Texture>& part, int below) {
            // Cells fill row by row: with 5 columns, subject 7 lands in column 2 of row 1, counted
            // from 0. The offset puts the label under its picture.
            sheet->write(cell * Int2(i % columns, i / columns) + Int2(0, below), part->size(), part->pixels());
        };
        // A subject that fails leaves its cell without picture and label, and the rest of the
        // sheet is still drawn.
        try {
            paste(draw(subjects[i], size, options), 0);
            paste(draw_label(subjects[i], size.x), size.y);
        } catch (const std::exception& failure) {
            platform::log::error("{}: {}", subjects[i], failure.what());
        }
    }
    return sheet;
}

void run(const Options& options) {
    platform::device::facts().notch = options.notch;
    using game::LanguagesManager;
    LanguagesManager::Instance().Initialize(LanguagesManager::TableName(),
                                            LanguagesManager::LanguageOfTag(options.language));
    engine::set_quality_level(options.quality);

    std::vector<std::string> subjects;
    for (const std::string& path : options.paths) gather(path, subjects);
    // Has to come before the size is chosen: the argument of value_or is evaluated even when
    // --size was given, and usual_size reads the first subject.
    if (subjects.empty()) throw std::runtime_error("there is nothing to draw");
    const Int2 size = options.size.value_or(usual_size(subjects));
    (subjects.size() == 1 ? draw(subjects[0], size, options) : draw_sheet(subjects, size, options))
        ->save_png(options.output);
    engine::shut_down();
}

}  // namespace
}  // namespace picture

int main(int argc, char** argv) {
    CLI::App command("Draws content to a PNG, without running any game rules.");
    picture::Options options;
    picture::declare(command, options);
    CLI11_PARSE(command, argc, argv);

    bool failed = false;
    // Subscribed before the run, so an error that is logged and then survived, such as one bad
    // cell of a sheet, still gives exit code 1.
    const platform::log::Subscription errors(
        [&](const platform::log::Entry& entry) { failed |= entry.level == platform::log::Level::error; });
    try {
        picture::run(options);
    } catch (const std::exception& failure) {
        // Logging is also what marks the run as failed, through the subscription above.
        platform::log::error("{}", failure.what());
    }
    return failed ? 1 : 0;
}
