/// Feeds a reader with seeded mutations of its sound inputs. It needs no special compiler, so the tests can run it.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "platform/files.h"
#include "readers.h"

namespace fuzz {
namespace {

using namespace std::string_view_literals;

/// Separators and extreme values, which random bytes would hardly ever spell.
constexpr std::string_view tokens[] = {
    "\t",         "\n",
    "\r",         "|",
    "@",          ",",
    ":",          "\"",
    "{",          "}",
    "[",          "]",
    "../",        "\0"sv,
    "-1",         "0",
    "24",         "null",
    "{}",         "[]",
    "{9}",        "2147483647",
    "2147483648", "-2147483648",
    "1e300",      "\xff\xff\xff\x7f",
};

// One seed gives the same inputs everywhere, as the standard fixes the numbers of mt19937. That
// holds only while the draws are made in the same order, so a draw added or moved changes all that
// follow.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    /// The generator's own numbers: the standard distributions differ between libraries.
    std::size_t below(std::size_t count) { return random_() % count; }

    std::string mutated(std::string input) {
        // One to three edits, each made on the result of the one before.
        for (std::size_t edits = 1 + below(3); edits > 0; --edits) edit(input);
        return input;
    }

private:
    void edit(std::string& input) {
        // The 1 added lets an edit fall at the very end, and keeps below() from dividing by zero
        // once an edit has emptied the input.
        const std::size_t at = below(input.size() + 1);
        const std::size_t length = below(16);
        const std::string_view token = tokens[below(std::size(tokens))];
        switch (below(7)) {
            case 0: input.resize(at); break;
            case 1: input.erase(at, length); break;
            case 2: input.insert(at, token); break;
            // Overwrites as many characters as the token has, or as many as are left: "null" at 2
            // turns "abc" into "abnull".
            case 3: input.replace(at, token.size(), token); break;
            case 4: input.replace(at, 1, 1, static_cast<char>(below(256))); break;
            // Copies up to 15 * 8 = 120 bytes of the input into itself, which can repeat whole
            // fields or records.
            case 5: input.insert(at, input.substr(below(input.size() + 1), length * 8)); break;
            default: replace_next_number(input, at, token);
        }
    }

    // The search may start inside a number: from 3, the token "-1" turns "x=125" into "x=1-1". A
    // point counts as a digit, so 1.5 is replaced whole, while a minus sign before it stays.
    // Without a digit from there on, the input is left alone.
    static void replace_next_number(std::string& input, std::size_t from, std::string_view token) {
        constexpr char digits[] = "0123456789.";
        const std::size_t begin = input.find_first_of(digits, from);
        // When the number runs to the end, find_first_not_of gives npos. The length is then still
        // larger than what is left, and replace stops at the end.
        if (begin != input.npos) input.replace(begin, input.find_first_not_of(digits, begin) - begin, token);
    }

    std::mt19937 random_;
};

void write_seeds(const Reader& reader, const platform::files::Path& folder) {
    int number = 0;
    for (const std::string& seed : reader.seeds())
        platform::files::write(folder / fmt::format("seed-{}", ++number), seed);
}

void run(const Reader& reader, unsigned seed, int runs) {
    const std::vector<std::string> seeds = reader.seeds();
    // The unchanged inputs go first and must all be accepted, since a count of accepted mutations
    // says little about a reader that refuses sound input.
    for (const std::string& sound : seeds) {
        if (!reader.read(sound)) throw std::runtime_error(fmt::format("a sound input is refused: {:?}", sound));
    }
    Mutator mutator(seed);
    int accepted = 0;
    for (int done = 0; done < runs; ++done) {
        // The mutator also picks the input to start from, so the one seed settles the whole run.
        const std::string input = mutator.mutated(seeds[mutator.below(seeds.size())]);
        try {
            // Refusing a damaged input is a fair answer and adds 0. Only an exception ends the
            // run.
            accepted += reader.read(input);
        } catch (const std::exception& failure) {
            // The input is printed quoted and escaped, so that control characters in it can be
            // seen.
            throw std::runtime_error(fmt::format("{}, on {:?}", failure.what(), input));
        }
    }
    fmt::print("{}: {} inputs, {} accepted\n", reader.name, runs, accepted);
}

}  // namespace
}  // namespace fuzz

int main(int argc, char** argv) {
    std::string name, seed_folder;
    unsigned seed = 1;
    int runs = 2000;
    CLI::App command("Feeds one of the game's file readers with damaged input.", "fuzz");
    command.add_option("reader", name, "The reader; without one, lists them");
    command.add_option("--seed", seed, "Chooses the mutations");
    command.add_option("--runs", runs, "How many inputs to try");
    command.add_option("--write-seeds", seed_folder, "Only write the sound inputs to this folder")->type_name("DIR");
    // This macro returns from main by itself, both after --help and on a wrong option.
    CLI11_PARSE(command, argc, argv);

    if (name.empty()) {
        for (const fuzz::Reader& reader : fuzz::readers()) fmt::print("{}\n", reader.name);
        return EXIT_SUCCESS;
    }
    try {
        const fuzz::Reader& reader = fuzz::reader_named(name);
        // The app is opened before either kind of work, and within the try, so that a failure
        // there is reported like any other.
        fuzz::open_app();
        seed_folder.empty() ? fuzz::run(reader, seed, runs) : fuzz::write_seeds(reader, seed_folder);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "fuzz: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
