#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace acornaut::lab {

/// The command line is wrong, as opposed to the game or its content.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The words after a command. Take the options first: what is left then are the operands.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    bool flag(const std::string& name);
    std::optional<std::string> option(const std::string& name);
    std::vector<std::string> repeated_option(const std::string& name);
    int number(const std::string& name, int otherwise);

    /// An option such as `--at 320,176`, with exactly `count` numbers; empty if it is not given.
    std::vector<int> numbers(const std::string& name, std::size_t count);

    /// Refuses options that nobody took.
    std::vector<std::string> operands(std::size_t at_least, std::size_t at_most) const;

private:
    std::vector<std::string> words_;
};

/// Refuses anything but a whole number.
int whole_number(const std::string& text);

}  // namespace acornaut::lab
