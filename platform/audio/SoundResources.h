#pragma once

#include <QByteArray>

#include <string>

// The complete WAVE file of the program's own sound resource with this name ("R07" is the
// resource ":/WAVE/R07"); empty when there is none.
QByteArray findSoundResource(const std::string& name);
