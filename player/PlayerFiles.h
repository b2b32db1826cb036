#pragma once

#include <QString>
#include <cstdint>

// The two files a game leaves for the next run, in the working directory:
// the player file holds the player's name, the bank file the bank in euros.
namespace player {

// Replaces the player file with the name as its one line.
void WritePlayerFile(const QString& name);

// Reads the first number of every line of the bank file into loadedBank, so
// the last one read wins. A number read before a bad one stays in loadedBank.
void ReadBankFile(std::int32_t& loadedBank);

// The integer a caption shows, or ConversionError "'<caption>' is not a valid integer value".
std::int32_t CaptionInteger(const QString& caption);

} // namespace player
