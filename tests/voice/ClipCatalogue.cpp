#include "ClipCatalogue.h"

const ClipFormat FormatA{'A', 1, 1, 22050, 8, 22050, 1, 0};  // unsigned 8-bit
const ClipFormat FormatB{'B', 1, 1, 22050, 16, 44100, 2, 0}; // signed 16-bit
const ClipFormat FormatC{'C', 1, 1, 44100, 16, 88200, 2, 0}; // signed 16-bit
// MS ADPCM: 1024-byte blocks of 1012 frames, the seven standard coefficient pairs.
const ClipFormat FormatD{'D', 2, 2, 22050, 4, 22311, 1024, 1012};

// Indexed by clip number. Digits 0-9, sign/minus 10, point 11, the operators 12-15 and
// 18, reciprocal 16, percent 17, square root 19, equals 20, clear 21, clear entry 22,
// backspace 23, copy 24, paste 25, memory 26-28, greeting 29, help 30, keypad roll 31,
// repeated equals 34; 32, 33, 35 and 36 are carried but not played.
const std::array<ClipEntry, ClipCount> Catalogue{{
    {&FormatA, 388, true}, {&FormatA, 382, true},   {&FormatA, 394, true},  {&FormatA, 406, true},
    {&FormatA, 390, true}, {&FormatA, 409, true},   {&FormatA, 583, true},  {&FormatA, 563, true},
    {&FormatA, 442, true}, {&FormatA, 513, true},   {&FormatA, 549, true},  {&FormatA, 569, true},
    {&FormatA, 544, true}, {&FormatA, 551, true},   {&FormatA, 618, true},  {&FormatA, 833, true},
    {&FormatA, 689, true}, {&FormatA, 726, true},   {&FormatA, 604, true},  {&FormatA, 908, true},
    {&FormatA, 675, true}, {&FormatA, 624, true},   {&FormatA, 763, true},  {&FormatA, 796, true},
    {&FormatA, 564, true}, {&FormatA, 621, true},   {&FormatA, 642, true},  {&FormatA, 608, true},
    {&FormatA, 742, true}, {&FormatA, 688, true},   {&FormatB, 555, false}, {&FormatC, 596, false},
    {&FormatB, 49, false}, {&FormatB, 1110, false}, {&FormatB, 144, false}, {&FormatB, 991, false},
    {&FormatD, 31, true},
}};
