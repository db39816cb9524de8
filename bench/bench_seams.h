#pragma once

// The stand-ins the benchmarks give the windows where a measured path must not wait on a
// person or a device: no sound, no file dialog, a printer that takes everything at once.

#include "seams/file_dialog.h"
#include "seams/printer.h"
#include "seams/sound_output.h"

#include <functional>
#include <string>
#include <vector>

namespace orthavel::bench {

class Silent final : public SoundOutput {
public:
    void play(const std::string&, const std::string&, const std::string&,
              std::function<void()>) override
    {
    }
    void languages(std::function<void(std::vector<SpokenLanguage>)> done) override { done({}); }
    void measure(const std::string&, std::function<void(double)> done) override { done(1.0); }
};

class NoDialog final : public FileDialog {
public:
    QString showOpen(QWidget*, const QString& name) override { return name; }
    QString showSavePdf(QWidget*, const QString&, const QString&) override { return {}; }
    QString showSaveList(QWidget*, const QString&) override { return {}; }
    QString showChooseSound(QWidget*, const QString&) override { return {}; }
    QString showChooseFolder(QWidget*, const QString&) override { return {}; }
};

class NoPrinter final : public Printer {
public:
    void print(QWidget*, const PrintJob&, Done done) override { done({}); }
    void printPages(const QString&, Pages, Done done) override { done({}); }
};

} // namespace orthavel::bench
