#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The two files a game leaves for the next run, in the working directory:
// the player file holds the player's name, the bank file the bank in euros.
// They are one record of the player saved last, written together.
namespace player {

// The name the player file offers: the first line of its last group of five
// lines; none for a file with no line at all.
std::optional<QString> ReadPlayerFile();

// Saves the player: the name and the bank, together or not at all, so that
// Load never offers a name with another player's bank. The player file is
// written only when it names another player.
void SavePlayer(const QString& name, std::int32_t bank);

// The bank the bank file holds: the first number of its last line that has
// one. A bad number fails the whole read, and so does a file without any
// number (empty, or blanks only): it is as damaged as one with a bad number.
std::int32_t ReadBankFile();

// The integer a caption shows, or ConversionError "'<caption>' is not a valid integer value".
std::int32_t CaptionInteger(const QString& caption);

} // namespace player
