#include "platform/audio/SoundResources.h"

#include <QFileInfo>
#include <QResource>
#include <QString>

QByteArray findSoundResource(const std::string& name) {
    // A name is one resource, never a path to somewhere else among the resources.
    if (name.empty() || name.find('/') != std::string::npos) return {};
    const QString path = QStringLiteral(":/WAVE/") + QString::fromLatin1(name);
    if (!QFileInfo(path).isFile()) return {};
    // Stored uncompressed, this wraps the embedded bytes without copying them.
    return QResource(path).uncompressedData();
}
