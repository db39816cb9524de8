#pragma once

#include "message_boxes.h"
#include "sound_player.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace orthavel::testing_support {

// Stand-ins for the platform: they remember what the window asked of them.
struct SoundLog {
    std::vector<std::string> played;
};

class RecordingSoundPlayer final : public SoundPlayer {
public:
    explicit RecordingSoundPlayer(SoundLog& log) : m_log(log) {}
    void play(const std::string& path) override { m_log.played.push_back(path); }

private:
    SoundLog& m_log;
};

struct MessageLog {
    std::vector<QString> texts;
    std::vector<bool> parentShown;
};

class RecordingMessageBoxes final : public MessageBoxes {
public:
    explicit RecordingMessageBoxes(MessageLog& log) : m_log(log) {}
    void show(QWidget* parent, Kind, const QString& text) override
    {
        m_log.texts.push_back(text);
        m_log.parentShown.push_back(parent != nullptr && parent->isVisible());
    }

private:
    MessageLog& m_log;
};

} // namespace orthavel::testing_support
