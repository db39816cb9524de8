#include "translation/program_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <string>

namespace orthavel {

namespace {

// The translations are built into the program (ui/CMakeLists.txt says why).
const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("orthavel_");

// "pt_BR" as the voice's tags write it: "pt-br".
QString asTag(const QString& name)
{
    return name.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
}

// Qt's words for the dialogs and buttons the program shows, for the languages the
// system's Qt translations lack or have only in another variant (Swedish, Welsh, Bokmål,
// Portugal's Portuguese): carried with the program, so that a window never mixes two
// languages or two spellings of one word.
const QString kQtWordsFolder = QStringLiteral(":/i18n/qt");
const QString kQtBase = QStringLiteral("qtbase_");

} // namespace

QStringList availableTranslations()
{
    QStringList languages;
    const QStringList files =
        QDir(kFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        languages.append(file.mid(kPrefix.size(), file.size() - kPrefix.size() - 3));
    }
    return languages;
}

QString chooseTranslation(const LocaleSettings& settings, const QStringList& available)
{
    for (const std::string& wanted : speechLanguages(settings)) {
        const QString tag = QString::fromStdString(wanted);
        if (tag == QLatin1String("en") || tag.startsWith(QLatin1String("en-"))) {
            return {};
        }
        const bool alone = !tag.contains(QLatin1Char('-'));
        for (const QString& language : available) {
            if (asTag(language) == tag) {
                return language;
            }
        }
        if (alone) {
            // "pt" alone: Portugal's Portuguese, as "de" would take "de_DE".
            const QString home = tag + QLatin1Char('-') + tag;
            for (const QString& language : available) {
                if (asTag(language) == home) {
                    return language;
                }
            }
        }
    }
    return {};
}

std::vector<std::unique_ptr<QTranslator>> loadTranslation(const QString& language)
{
    std::vector<std::unique_ptr<QTranslator>> loaded;
    auto own = std::make_unique<QTranslator>();
    if (language.isEmpty() || !own->load(kPrefix + language, kFolder)) {
        return loaded;
    }
    loaded.push_back(std::move(own));
    // Searched last installed first: the system's Qt words where it has them, the
    // program's own copy of them for the rest.
    const QString system = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& folder : {kQtWordsFolder, system}) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(kQtBase + language, folder)) {
            loaded.push_back(std::move(qt));
        }
    }
    return loaded;
}

QString installProgramTranslation(QCoreApplication& app)
{
    const QString language = chooseTranslation(desktopLocaleSettings(), availableTranslations());
    std::vector<std::unique_ptr<QTranslator>> loaded = loadTranslation(language);
    for (auto& translator : loaded) {
        // Owned by the application, for the whole run.
        translator->setParent(&app);
        QCoreApplication::installTranslator(translator.release());
    }
    return loaded.empty() ? QString() : language;
}

} // namespace orthavel
