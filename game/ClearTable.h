#pragma once

class TRoulette;

// Takes every stake off the table and hides the bet markers. Nothing is paid
// or refunded: the stakes were charged when they were placed.
void ClearTable(TRoulette& window);
