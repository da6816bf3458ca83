#include "platform/qt/Sound.h"

#include <QSoundEffect>

#include <algorithm>
#include <cctype>

#include "platform/qt/Resources.h"

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

QSoundEffect& QtSoundPlayer::effect(const std::string& lowerName) {
    auto& slot = m_effects[lowerName];
    if (!slot) {
        slot = std::make_unique<QSoundEffect>();
        slot->setSource(ResourceUrl(lowerName));
    }
    return *slot;
}

void QtSoundPlayer::play(std::string_view name) {
    std::string lowerName(name);
    std::transform(lowerName.begin(), lowerName.end(), lowerName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!ResourceBytes(lowerName)) {
        return;
    }
    QSoundEffect& wanted = effect(lowerName);
    for (auto& [other, sound] : m_effects) {
        if (sound.get() != &wanted) {
            sound->stop();
        }
    }
    // play() while the sound is still loading starts it as soon as it has loaded; a play()
    // on a sound already playing restarts it.
    wanted.stop();
    wanted.play();
}
