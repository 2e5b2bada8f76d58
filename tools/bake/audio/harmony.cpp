/*
 * Checks the tune of an ABC score against its chord names, and gives the number of strong beats
 * judged and the notes that are not in their chord. The score is read line by line: header fields
 * set the metre, unit and key, and only lines of the voice called "tune" go to the reader. The
 * reader collects one bar of notes and chord changes, judges it when the bar ends, and carries the
 * last chord into the next. The final bar is judged only when the reader is told to finish, which
 * also moves the result out, so that comes once and last.
 */
#include "bake/audio/harmony.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace acornaut::bake {
namespace {

constexpr std::string_view letters = "CDEFGAB";
// Semitones above C, in the order of `letters`. The tables of seven here share that index.
constexpr std::array<int, 7> natural_pitch{0, 2, 4, 5, 7, 9, 11};
/// Each letter's place on the circle of fifths, from C.
constexpr std::array<int, 7> letter_fifths{0, 2, 4, -1, 1, 3, 5};
// The order in which a key signature gains its sharps or flats; one is the other reversed.
constexpr std::string_view sharp_order = "FCGDAEB", flat_order = "BEADGCF";

int letter_index(char letter) {
    const auto found = letters.find(char(std::toupper(static_cast<unsigned char>(letter))));
    if (found == letters.npos) throw std::invalid_argument(std::string("no note ") + letter);
    return int(found);
}

// The remainder of a negative number is negative in C++, so 12 is added: -1, the B below C,
// becomes 11.
int pitch_class(int pitch) { return (pitch % 12 + 12) % 12; }

/// The sharp (1) or flat (-1) that the key signature gives each letter.
std::array<int, 7> signature(std::string_view key) {
    // How many fifths a mode lies from the major key on the same note. A minor is 3 - 3 = 0, with
    // no sharps or flats.
    static const std::map<std::string_view, int> mode_shift{{"", 0},     {"maj", 0},  {"ion", 0},  {"m", -3},
                                                            {"min", -3}, {"aeo", -3}, {"dor", -2}, {"phr", -4},
                                                            {"lyd", 1},  {"mix", -1}, {"loc", -5}};
    if (key.empty()) return {};
    int fifths = letter_fifths[letter_index(key[0])];
    std::size_t at = 1;
    // A sharp or flat on the key's own note moves it seven fifths: "Bb" is 5 - 7 = -2, which
    // flattens B and E.
    if (at < key.size() && (key[at] == '#' || key[at] == 'b')) fifths += key[at++] == '#' ? 7 : -7;
    std::string mode(key.substr(at));
    for (char& c : mode) c = char(std::tolower(static_cast<unsigned char>(c)));
    // Three letters decide, so "minor" and "Min" both read as "min", while a lone "m" is also
    // minor.
    const auto shift = mode_shift.find(mode.substr(0, std::min<std::size_t>(mode.size(), 3)));
    if (shift == mode_shift.end()) throw std::invalid_argument("unknown mode " + mode);
    fifths += shift->second;

    std::array<int, 7> accidentals{};
    // Stops at seven, when each letter has its accidental; doubled ones are not given.
    for (int i = 0; i < std::abs(fifths) && i < 7; ++i) {
        accidentals[letter_index((fifths > 0 ? sharp_order : flat_order)[i])] = fifths > 0 ? 1 : -1;
    }
    return accidentals;
}

/// The pitch classes of a chord name such as "F#m", "Bb7" or "Dm7b5".
std::vector<int> chord_tones(const std::string& name) {
    // Semitones above the root for each ending of a chord name.
    static const std::map<std::string_view, std::vector<int>> qualities{
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},      {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},    {"m7b5", {0, 3, 6, 10}}, {"sus4", {0, 5, 7}},
        {"sus2", {0, 2, 7}},     {"6", {0, 4, 7, 9}},   {"m6", {0, 3, 7, 9}},    {"aug", {0, 4, 8}},
        {"dim7", {0, 3, 6, 9}},  {"add9", {0, 2, 4, 7}}};
    if (name.empty()) throw std::invalid_argument("an empty chord");
    int root = natural_pitch[letter_index(name[0])];
    std::size_t at = 1;
    // May leave 0 to 11, as "Cb" gives -1; pitch_class() brings each tone back. "Bb7" has the root
    // 10 and the tones 10, 2, 5 and 8.
    if (at < name.size() && (name[at] == '#' || name[at] == 'b')) root += name[at++] == '#' ? 1 : -1;
    // The whole rest of the name must match, so a chord with a bass note such as "C/E" is refused
    // as unknown.
    const auto quality = qualities.find(std::string_view(name).substr(at));
    if (quality == qualities.end()) throw std::invalid_argument("unknown chord " + name);
    std::vector<int> tones;
    for (const int step : quality->second) tones.push_back(pitch_class(root + step));
    return tones;
}

/// A length after a note, in units of L: "2", "3/2", "/", "/4".
double read_length(std::string_view text, std::size_t& at) {
    // Reads digits and moves past them, or gives the stand-by value and stays where it is.
    const auto number = [&](int otherwise) {
        if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return otherwise;
        int value = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            value = value * 10 + (text[at++] - '0');
        return value;
    };
    // "3/2" is 1.5, and a slash without a number halves, so "//" is a quarter.
    double length = number(1);
    while (at < text.size() && text[at] == '/') {
        ++at;
        length /= number(2);
    }
    return length;
}

struct Metre {
    double bar = 8;                 ///< In units of L.
    std::vector<double> strong{0};  ///< Where the strong beats fall in a bar.
};

Metre metre_of(const std::string& meter, double unit) {
    const auto slash = meter.find('/');
    if (slash == meter.npos) throw std::invalid_argument("unknown metre " + meter);
    const int beats = std::stoi(meter.substr(0, slash)), value = std::stoi(meter.substr(slash + 1));
    // For 6/8 with L:1/8 the bar is 6 units and its strong beats are at 0 and 3. For 4/4 with
    // L:1/16 it is 16, with beats at 0 and 8. Other metres have only the first beat.
    Metre metre{.bar = beats / double(value) / unit};
    if ((beats == 4 && value == 4) || (beats == 6 && value == 8)) metre.strong.push_back(metre.bar / 2);
    return metre;
}

/// What a strong beat finds: the note that sounds there, under the chord in force.
struct Sounding {
    double from = 0, to = 0;
    std::optional<int> pitch;  ///< None for a rest.
};

class TuneReader {
public:
    TuneReader(Metre metre, std::array<int, 7> key) : metre_(std::move(metre)), key_(key) {}

    // Bars may run over several lines, since the state stays between calls. A clash is reported at
    // the line on which its bar ends.
    void read_line(std::string_view text, int line) {
        line_ = line;
        for (std::size_t at = 0; at < text.size();) {
            const char c = text[at];
            if (c == '%') break;
            if (c == '"') {
                const auto end = text.find('"', at + 1);
                if (end == text.npos) throw std::invalid_argument("an unclosed chord");
                // Held until the next note or rest starts, because only then is its place in the
                // bar fixed.
                pending_chord_ = std::string(text.substr(at + 1, end - at - 1));
                at = end + 1;
            } else if (c == '|' || c == ':') {
                ++at;
                if (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;  // An ending.
                // Marks such as "||" and "|:" come here twice; the second time the bar is empty
                // and nothing happens.
                end_bar();
            } else if (c == '[' && at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1]))) {
                at += 2;  // An ending's number, after its bar line.
            } else if (c == '[') {
                read_stack(text, at);
            } else if (c == '-') {
                ++at;
                tied_ = true;
            } else if (c == 'z' || c == 'Z' || c == 'x') {
                ++at;
                add(std::nullopt, read_length(text, at));
            } else if (c == '^' || c == '_' || c == '=' || letters.find(char(std::toupper(c))) != letters.npos) {
                const int pitch = read_pitch(text, at);
                add(pitch, read_length(text, at));
            } else {
                ++at;  // Spaces, slurs, decorations.
            }
        }
    }

    Harmony finish() {
        end_bar();
        return std::move(harmony_);
    }

private:
    int read_pitch(std::string_view text, std::size_t& at) const {
        std::optional<int> accidental;
        while (at < text.size() && (text[at] == '^' || text[at] == '_' || text[at] == '=')) {
            // Signs add up, so "^^" is 2, and "=" gives 0 but still counts as a sign. Any sign
            // replaces the key signature for this one note and is not carried through the bar.
            accidental = accidental.value_or(0) + (text[at] == '^' ? 1 : text[at] == '_' ? -1 : 0);
            ++at;
        }
        const char letter = text.at(at++);
        const int index = letter_index(letter);
        // C is 0 and small letters are an octave higher, so "^f" is 5 + 1 + 12 = 18.
        int pitch = natural_pitch[index] + accidental.value_or(key_[index]) + (std::islower(letter) ? 12 : 0);
        while (at < text.size() && (text[at] == '\'' || text[at] == ',')) pitch += text[at++] == '\'' ? 12 : -12;
        return pitch;
    }

    /// Notes struck together: the first is taken as the tune's.
    void read_stack(std::string_view text, std::size_t& at) {
        ++at;
        std::optional<int> first;
        double length = 1;
        while (at < text.size() && text[at] != ']') {
            const int pitch = read_pitch(text, at);
            // Read for each note to get past it, though only the first one's length is kept.
            const double own = read_length(text, at);
            if (!first) first = pitch, length = own;
        }
        ++at;
        // A length after the bracket multiplies the one inside: "[C2E2]2" lasts 4.
        length *= read_length(text, at);
        add(first, length);
    }

    void add(std::optional<int> pitch, double length) {
        // A tie lengthens the last note only if the pitch is the same, and the mark is used up
        // either way. Over a bar line there is no last note, so the held note is entered anew and
        // can be judged in the new bar.
        if (std::exchange(tied_, false) && !bar_.empty() && bar_.back().pitch == pitch) {
            bar_.back().to += length;
        } else {
            if (pending_chord_) chord_changes_.push_back({position_, *std::exchange(pending_chord_, std::nullopt)});
            bar_.push_back({position_, position_ + length, pitch});
        }
        position_ += length;
    }

    void end_bar() {
        // Also keeps the chord in force when a line break or section brings a second bar line.
        if (bar_.empty()) return;
        for (const double beat : metre_.strong) {
            const std::string* chord = chord_at(beat);
            // Beats before the first chord are not counted.
            if (!chord) continue;
            for (const Sounding& note : bar_) {
                // A note covers the beat if it starts at or before it and ends after it, so of two
                // that meet there the later is judged. The small margin absorbs rounding in summed
                // lengths. Rests are passed over and not counted.
                if (note.from > beat + 1e-9 || note.to <= beat + 1e-9 || !note.pitch) continue;
                ++harmony_.strong_beats;
                const auto tones = chord_tones(*chord);
                if (std::ranges::find(tones, pitch_class(*note.pitch)) == tones.end()) {
                    harmony_.clashes.push_back({line_, *chord, pitch_class(*note.pitch)});
                }
            }
        }
        // The next bar begins under this bar's last chord. The changes are then cleared, as their
        // positions count from the start of the old bar.
        if (!chord_changes_.empty()) chord_ = chord_changes_.back().second;
        chord_changes_.clear();
        bar_.clear();
        position_ = 0;
    }

    // The latest change at or before the beat wins, as changes are stored in order. The pointer
    // leads into the members, so it holds only until end_bar() replaces them.
    const std::string* chord_at(double beat) const {
        const std::string* found = chord_ ? &*chord_ : nullptr;
        for (const auto& [from, name] : chord_changes_) {
            if (from <= beat + 1e-9) found = &name;
        }
        return found;
    }

    Metre metre_;
    std::array<int, 7> key_;
    int line_ = 0;
    double position_ = 0;
    bool tied_ = false;
    // The first is written but has no note yet; the second was in force when the bar began.
    std::optional<std::string> pending_chord_, chord_;
    std::vector<std::pair<double, std::string>> chord_changes_;
    std::vector<Sounding> bar_;
    Harmony harmony_;
};

}  // namespace

Harmony tune_against_chords(const std::string& abc) {
    std::istringstream lines(abc);
    std::string meter = "4/4", key;
    double unit = 1. / 8;
    std::optional<TuneReader> tune;
    bool in_tune = false;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.rfind("%", 0) == 0) continue;
        if (line.size() > 1 && line[1] == ':' && std::isalpha(static_cast<unsigned char>(line[0]))) {
            const std::string field = line.substr(2);
            // Ends at the first space or comment, so "V:tune clef=treble" gives "tune".
            const std::string value = field.substr(0, field.find_first_of(" %"));
            if (line[0] == 'M') meter = value;
            if (line[0] == 'L') unit = 1 / std::stod(value.substr(value.find('/') + 1));
            // The first key given stays, even if the score changes key later.
            if (line[0] == 'K' && key.empty()) key = value;
            if (line[0] == 'V') in_tune = value == "tune";
            if (line[0] == 'P' && tune) tune->read_line("|", number);  // A section ends its bar.
            continue;
        }
        if (!in_tune) continue;
        // Made at the first line of the tune, so the metre, unit and key must stand before it.
        // Later M and L fields have no effect on the reader.
        if (!tune) tune.emplace(metre_of(meter, unit), signature(key));
        tune->read_line(line, number);
    }
    return tune ? tune->finish() : Harmony{};
}

}  // namespace acornaut::bake
