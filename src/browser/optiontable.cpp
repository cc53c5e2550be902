/*
 * Holds the tables that drive the option pages, and the lookups that turn a stored code into a
 * list position or a text. An item's index is shared by optionitems, helplines and the stepping
 * rules, so all three must be reordered together. The item's slot is a different number: it picks
 * the byte in the game's option block.
 */
#include "browser/optiontable.h"

using enum optionkind;

// Page 1 items must fill the first 13 places, because pageofitem goes by index while drawing goes
// by the page field. A text item needs its code list, which is read without a null check. The
// choice words are part of the label and must match the columns used for lighting them: in
// Scanlines, YES is 17 cells after column 45, at 62, and NO is at 69.
const optionitem optionitems[itemcount] = {
    {0, 1, 5, yesno, "Scanlines :      YES    NO"},
    {4, 1, 6, text, "Video     :", &videocodes},
    {9, 1, 7, text, "Vesa Size :", &vesacodes},
    {15, 1, 8, depth, "Col.Depth :  AUTO  16bit  8bit"},
    {11, 1, 9, stretch, "Stretch   :    AUTO  YES  NO"},
    {7, 1, 11, text, "Joystick  :", &joystickcodes},
    {8, 1, 12, yesno, "Mouse     :      YES    NO"},
    {1, 1, 14, text, "Frameskip :", &frameskipcodes},
    {3, 1, 16, text, "Compress  :", &compresscodes},
    {14, 1, 18, samprate, "Samp.Rate :"},
    {22, 1, 19, yesno, "Stereo    :      YES    NO"},
    {10, 1, 20, yesno, "3812 OPL  :      YES    NO"},
    {2, 1, 21, text, "Soundcard :", &soundcodes},
    {17, 2, 5, yesno, "No Rotate :      YES    NO"},
    {12, 2, 6, rotflip, "Rot/Flip  :  OFF  RL  RR  FX  FY"},
    {6, 2, 7, yesno, "Vsync     :      YES    NO"},
    {23, 2, 8, yesno, "Triplebuf :      YES    NO"},
    {5, 2, 9, vgafreq, "VgaFreq   :   AUTO  0  1  2  3"},
    {13, 2, 11, yesno, "AntiAlias :      YES    NO"},
    {24, 2, 12, yesno, "Transluc. :      YES    NO"},
    {18, 2, 13, percent, "Flicker   :         000%"},
    {20, 2, 14, beam, "Beam Size :        00.00"},
    {19, 2, 16, yesno, "Extra Opt :      YES    NO"},
};

// Indexed by item, not by slot, so the order is that of optionitems.
const char* const helplines[itemcount] = {
    "Do you want visible scanlines? YES to turn them on.",
    "Select the video mode for this game from various VGA, MODE-X or VESA types.",
    "Vesa screen size - choose a size most suited to your game.",
    "Force 8-bit or 16-bit colour, or allow MAME to choose instead.",
    "Use stretching in Vesa mode? NO is quicker, but display is smaller.",
    "Select from various types of Joystick or OFF for Keyboard only.",
    "Select whether to have the Mouse turned on or off.",
    "Skip frames to speed up games on a slower system.",
    "Set type of compression required for ROMS/Samples of this game.",
    "Set your sample type and replay rate for best performance.",
    "Use Stereo sound if available? (Slightly faster in Mono)",
    "Use the SoundBlaster OPL chip for YM3812 emulation (faster but less accurate)?",
    "Select the soundcard closest to your own, or Silence to turn sound off.",
    "Turn automatic MAME rotations OFF by selecting YES.",
    "Rotate/Flip screen to correct orientation using various combinations.",
    "Select YES to synchronise speed with video beam for a smoother display.",
    "Turn on Triplebuffering for a smoother display (doesn't work on all cards).",
    "Use different monitor frequencies for less flicker - DANGEROUS!",
    "Set to YES to smooth vector games using anti-alias routines.",
    "Set to YES to make vectors translucent, NO to make them solid.",
    "Set the flicker value for vector games - 0% is OFF.",
    "Set the beam width for vector games - higher values give wider beams.",
    "Extra options. Type any parameters you like in here - select YES to edit.",
};

namespace {

// Texts in these lists must fill 17 cells, since drawing passes that fixed width. The order is
// what Left and Right follow: Right from 'n' gives '2', and Right from 'c' stays.
const codetext video[] = {
    {'n', "       VGA       "},
    {'2', "  VGA (224x288)  "},
    {'v', "   Vesa (auto)   "},
    {'c', "  NTSC (288x224) "},
};

// Ordered by screen size, not by code: Right from '3' (320x240) gives '5' (400x300).
const codetext vesa[] = {
    {'a', "    Automatic    "}, {'3', "     320x240     "}, {'5', "     400x300     "},
    {'4', "     512x384     "}, {'0', "     640x480     "}, {'1', "     800x600     "},
    {'2', "    1024x768     "}, {'6', "    1280x1024    "}, {'7', "    1600x1200    "},
};

// The codes have gaps. 't' is not listed and shows as invalid, but stepping moves it by one
// character code, to 's' or 'u', and so back into the list.
const codetext joystick[] = {
    {'n', "       Off       "}, {'y', " Normal Joystick "}, {'a', " Dual Joysticks  "},
    {'b', " 4 Button Stick  "}, {'c', " 6 Button Stick  "}, {'d', " 8 Button Stick  "},
    {'1', "     Hotrod      "}, {'2', "    Hotrod SE    "}, {'e', " CH Flightstick  "},
    {'f', " Wingman Extreme "}, {'g', "  MS Sidewinder  "}, {'h', " Gravis Gamepad  "},
    {'v', "   Gravis GrIP   "}, {'w', "Gravis GrIP (con)"}, {'i', " Wingman Warrior "},
    {'j', " SNES Pad (LPT1) "}, {'k', " SNES Pad (LPT2) "}, {'l', " SNES Pad (LPT3) "},
    {'o', " PSX Pad (LPT1)  "}, {'p', " PSX Pad (LPT2)  "}, {'q', " PSX Pad (LPT3)  "},
    {'r', " N64 Pad (LPT1)  "}, {'s', " N64 Pad (LPT2)  "}, {'u', " N64 Pad (LPT3)  "},
};

const codetext compress[] = {
    {'n', "  None/MAME-ZIP  "},
    {'y', "  PKZIP/PKUNZIP  "},
    {'r', "       RAR       "},
    {'a', "       ARJ       "},
};

// Soundcard is stepped as the range '0' to '7', not along this list, so a new entry also needs a
// wider range there.
const codetext sound[] = {
    {'0', "     Silence     "}, {'1', "  Sound Blaster  "}, {'2', "      AWE32      "},
    {'3', " Pro Audio Spec. "}, {'4', " Ultrasound Max. "}, {'5', "   Ultrasound    "},
    {'6', " Win. Sound Sys. "}, {'7', " Ensoniq Sounds. "},
};

// The digits show their own character in the middle of the 17 cells.
const codetext frameskip[] = {
    {'z', "      AUTO       "}, {'0', nullptr}, {'1', nullptr}, {'2', nullptr}, {'3', nullptr},
    {'4', nullptr},        {'5', nullptr}, {'6', nullptr}, {'7', nullptr}, {'8', nullptr},
    {'9', nullptr},        {'a', "       10        "}, {'b', "       11        "},
};

// Taking the array by reference lets N be deduced, so the count follows the table when entries are
// added. The list points into the array and copies nothing.
template <std::size_t N>
constexpr codelist listof(const codetext (&entries)[N]) {
    return {entries, static_cast<int>(N)};
}

}  // namespace

// The extern declarations in the header give these const objects external linkage. optionitems
// stores just their addresses, so it can stand before them.
const codelist videocodes = listof(video);
const codelist vesacodes = listof(vesa);
const codelist joystickcodes = listof(joystick);
const codelist compresscodes = listof(compress);
const codelist soundcodes = listof(sound);
const codelist frameskipcodes = listof(frameskip);

// The 16-bit rates use these same texts with "16" written over cells 2 and 3, so the 8 must stay
// in cell 3 with a blank before it.
const char* const sampleratetexts[6] = {
    "   8-bit, 44Khz  ", "   8-bit, 33Khz  ", "   8-bit, 22Khz  ",
    "   8-bit, 11Khz  ", "   8-bit,  5Khz  ", "   8-bit,  2Khz  ",
};

const char* const invalidtext = " Invalid/Unknown ";

// Indexed by page - 1 and drawn with a fixed width of 26.
const char* const pageheaders[2] = {"Current Game Options (1/2)", "Current Game Options (2/2)"};

// The position matters as well as the match: stepping takes the neighbouring entry from it.
int findcode(const codelist& list, unsigned char code) {
    for (int i = 0; i < list.count; ++i)
        if (list.entries[i].code == code) return i;
    return -1;
}

// A null result has two causes: the code is not listed, or its entry has no text, as with the
// Frameskip digits. drawtext treats both alike for Frameskip.
const char* codetextof(const codelist& list, unsigned char code) {
    int i = findcode(list, code);
    return i < 0 ? nullptr : list.entries[i].text;
}

// Any other code, known or not, leaves the Vesa Size in effect.
bool vesaunused(unsigned char videocode) {
    return videocode == 'n' || videocode == '2' || videocode == 'c';
}
