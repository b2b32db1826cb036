#pragma once

#include <QString>
#include <cstdint>

// The two files a game leaves for the next run, in the working directory:
// the player file holds the player's name, the bank file the bank in euros.
namespace player {

// Replaces the player file with the name as its one line.
void WritePlayerFile(const QString& name);

// The bank the bank file holds: the first number of its last line that has
// one. A bad number fails the whole read, and so does a file without any
// number (empty, or blanks only): it is as damaged as one with a bad number.
std::int32_t ReadBankFile();

// The integer a caption shows, or ConversionError "'<caption>' is not a valid integer value".
std::int32_t CaptionInteger(const QString& caption);

} // namespace player
