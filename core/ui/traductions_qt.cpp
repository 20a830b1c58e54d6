#include "core/ui/traductions_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {

// Ce que la traduction française de Qt laisse en anglais et que nos fenêtres montrent :
// le genre d'un dossier ou d'un disque dans la colonne « Type » de la boîte des fichiers ;
// dans la boîte d'impression du plan, les légendes de l'impression recto verso et de la
// liste des pages, la fenêtre « Propriétés » de l'imprimante (son titre, son onglet des
// options avancées) et les refus et questions de ces fenêtres. Consulté après les
// traductions de Qt : il ne répond que là où elles se taisent.
class ComplémentTraductionsQt : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* contexte, const char* source, const char*, int) const override
    {
        struct Traduction {
            const char* source;
            const char* traduction;
        };
        static const struct {
            const char* contexte;
            Traduction traduction;
        } traductions[] = {
            {"QAbstractFileIconProvider", {"Folder", "Dossier"}},
            {"QAbstractFileIconProvider", {"Drive", "Disque"}},
            {"QAbstractFileIconProvider", {"Unknown", "Inconnu"}},
        };
        // Les textes de la boîte d'impression et de ses fenêtres, quelle que soit celle qui
        // les écrit (la boîte, ses réglages de sortie, les propriétés de l'imprimante).
        static const char* const contextesImpression[] = {"QPrintDialog", "QUnixPrintWidget", "QPrintSettingsOutput",
                                                          "QPrintPropertiesDialog", "QPrintPropertiesWidget"};
        static const Traduction impression[] = {
            {"Pages", "Pages"},
            {"Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
             "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             "Pages ou plages de pages séparées par des virgules ; une plage s'écrit de deux numéros séparés par un "
             "tiret. Par exemple, 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9."},
            {"Double Sided Printing", "Impression recto verso"},
            {"Off", "Recto seul"},
            {"Long side binding", "Reliure sur le grand côté"},
            {"Short side binding", "Reliure sur le petit côté"},
            {"Printer Properties", "Propriétés de l'imprimante"},
            {"Advanced", "Options avancées"},
            {"There are conflicts in some options. Please fix them.",
             "Des options choisies ne vont pas ensemble : les corriger."},
            {"Page Setup Conflicts", "Mise en page impossible"},
            {"There are conflicts in page setup options. Do you want to fix them?",
             "Des options de la mise en page ne vont pas ensemble. Les corriger ?"},
            {"Advanced Option Conflicts", "Options avancées impossibles"},
            {"There are conflicts in some advanced options. Do you want to fix them?",
             "Des options avancées ne vont pas ensemble. Les corriger ?"},
            {"Duplex Settings Conflicts", "Recto verso impossible"},
            {"There are conflicts in duplex settings. Do you want to fix them?",
             "Les réglages du recto verso ne vont pas ensemble. Les corriger ?"},
            {"Invalid Pages Definition", "Pages mal écrites"},
            {"%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define "
             "ranges and make sure ranges do not intersect with each other.",
             "« %1 » n'est pas une liste de pages : séparer les pages et les plages par une virgule, écrire une "
             "plage de deux numéros séparés par un tiret, sans qu'une plage en chevauche une autre."},
        };
        if (!contexte || !source)
            return {};
        const auto trouvée = [source](const Traduction& t) { return std::strcmp(source, t.source) == 0; };
        for (const auto& t : traductions)
            if (std::strcmp(contexte, t.contexte) == 0 && trouvée(t.traduction))
                return QString::fromUtf8(t.traduction.traduction);
        for (const char* c : contextesImpression) {
            if (std::strcmp(contexte, c) != 0)
                continue;
            for (const Traduction& t : impression)
                if (trouvée(t))
                    return QString::fromUtf8(t.traduction);
        }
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
