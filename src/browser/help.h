#pragma once
// The two pages of the key summary (F1).
void showhelp();
