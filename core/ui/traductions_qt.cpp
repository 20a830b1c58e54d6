#include "core/ui/traductions_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {

// Ce que la traduction française de Qt laisse en anglais et que nos fenêtres montrent :
// le genre d'un dossier ou d'un disque dans la colonne « Type » de la boîte des fichiers.
// Consulté après les traductions de Qt : il ne répond que là où elles se taisent.
class ComplémentTraductionsQt : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* contexte, const char* source, const char*, int) const override
    {
        static const struct {
            const char* contexte;
            const char* source;
            const char* traduction;
        } traductions[] = {
            {"QAbstractFileIconProvider", "Folder", "Dossier"},
            {"QAbstractFileIconProvider", "Drive", "Disque"},
            {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
        };
        if (!contexte || !source)
            return {};
        for (const auto& t : traductions)
            if (std::strcmp(contexte, t.contexte) == 0 && std::strcmp(source, t.source) == 0)
                return QString::fromUtf8(t.traduction);
        return {};
    }
};

} // namespace

bool InstalleTraductionsQt(QCoreApplication& application)
{
    // Une fois par application, même appelée deux fois.
    if (application.findChild<QTranslator*>(QStringLiteral("traductions_qt")))
        return true;
    const QLocale français(QLocale::French, QLocale::France);
    QLocale::setDefault(français);
    // Le complément est installé avant les traductions de Qt : la dernière installée est
    // consultée la première, il ne répond donc que là où elles se taisent.
    if (!application.findChild<QTranslator*>(QStringLiteral("complement_traductions_qt"))) {
        auto* complément = new ComplémentTraductionsQt(&application);
        complément->setObjectName(QStringLiteral("complement_traductions_qt"));
        QCoreApplication::installTranslator(complément);
    }
    auto* traducteur = new QTranslator(&application);
    traducteur->setObjectName(QStringLiteral("traductions_qt"));
    // « qt_fr » rassemble les catalogues des modules de Qt (base, multimédia…).
    const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!traducteur->load(français, QStringLiteral("qt"), QStringLiteral("_"), dossier)
        && !traducteur->load(français, QStringLiteral("qtbase"), QStringLiteral("_"), dossier)) {
        delete traducteur;
        return false;
    }
    return QCoreApplication::installTranslator(traducteur);
}
