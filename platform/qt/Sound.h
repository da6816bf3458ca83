#pragma once
// Playing the embedded sounds.

#include <QObject>

#include <map>
#include <memory>
#include <string>
#include <string_view>

class QSoundEffect;

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the embedded sound `name` (looked up without regard to case) and returns at once;
    // a sound still playing is stopped first. An unknown name or a missing audio device plays
    // nothing and reports nothing.
    virtual void play(std::string_view name) = 0;
};

// Plays through Qt Multimedia. Each sound is loaded the first time it is asked for and kept,
// so nothing of the audio system is touched before the first sound.
class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    void play(std::string_view name) override;

private:
    QSoundEffect& effect(const std::string& lowerName);

    std::map<std::string, std::unique_ptr<QSoundEffect>> m_effects;
};
