#pragma once

#include "audio/sdl_sound_player.h"
#include "seams/sound_output.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orthavel {

// The window's sound output on the real platform: SDL's audio queue, fed by the sound
// helper, which decodes the recording or speaks the word whose recording cannot be played.
class SdlSoundOutput final : public SoundOutput {
public:
    explicit SdlSoundOutput(std::function<void()> samplesQueued = {}, std::string helper = {})
        : m_player(std::move(samplesQueued), std::move(helper))
    {
    }

    void play(const std::string& path, const std::string& word, const std::string& language,
              std::function<void()> finished) override
    {
        if (!finished) {
            m_player.play(path, word, language, {});
            return;
        }
        // Told on the player's thread, passed to the window's; dropped with this output.
        QObject* context = m_context.get();
        m_player.play(path, word, language, [context, finished = std::move(finished)] {
            QMetaObject::invokeMethod(context, finished, Qt::QueuedConnection);
        });
    }

    void languages(std::function<void(std::vector<SpokenLanguage>)> done) override
    {
        QObject* context = m_context.get();
        m_player.languages([context, done = std::move(done)](std::vector<SpokenLanguage> tags) {
            QMetaObject::invokeMethod(
                context, [done, tags = std::move(tags)] { done(tags); }, Qt::QueuedConnection);
        });
    }

    void measure(const std::string& path, std::function<void(double seconds)> done) override
    {
        QObject* context = m_context.get();
        m_player.measure(path, [context, done = std::move(done)](double seconds) {
            QMetaObject::invokeMethod(
                context, [done, seconds] { done(seconds); }, Qt::QueuedConnection);
        });
    }

private:
    // Before the player, so that the player's thread has ended when it goes.
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
    SdlSoundPlayer m_player;
};

} // namespace orthavel
