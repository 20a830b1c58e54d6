// Mesure des polices candidates à la police des fenêtres : pour chaque police installée,
// la largeur de légendes des fenêtres dans leur boîte (largeurs en twips, 15 twips par
// pixel, telles que les fenêtres les posent pour « MS Sans Serif » 8,25 points), la
// largeur moyenne des lettres et des chiffres, et le rapport à la police de référence
// quand elle est donnée.
//
//   mesure_polices [fichier de police...]
//
// Les fichiers donnés sont chargés avant la mesure (par exemple une police aux mesures de
// « MS Sans Serif », qui sert alors de référence). Sortie : un tableau en texte.

#include "core/ui/police_application.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Genre de la boîte : une étiquette montre son texte sans marge ; une case à cocher ou
// une option lui retire sa case (13 pixels et l'écart) ; un bouton ses bords.
enum class Genre { Étiquette, Case, Bouton };

struct Légende {
    const char* texte;
    int largeurTwips;
    double points;
    bool gras;
    Genre genre;
};

// Légendes des fenêtres et largeur de leur boîte.
const Légende Légendes[] = {
    // Paramétrage : étiquettes, options, colonne des libellés des valeurs par défaut.
    {"Distance d'une paroi extérieure (m) :", 2590, 8.25, false, Genre::Étiquette},
    {"Distance d'une paroi intérieure (m) :", 2590, 8.25, false, Genre::Étiquette},
    {"Longueur du sol au collecteur (m) :", 2590, 8.25, false, Genre::Étiquette},
    {"Polyéthylène avec BAO.", 2055, 8.25, false, Genre::Case},
    {"Température dans les locaux (°C) ", 2600, 8.25, false, Genre::Étiquette},
    {"Récupération VMC double flux (%) ", 2600, 8.25, false, Genre::Étiquette},
    {"T surface du sol chauffant (°C) ", 2600, 8.25, false, Genre::Étiquette},
    // Dialogue des pièces.
    {"Température (°C) :", 1290, 8.25, false, Genre::Étiquette},
    {"Dideveraviva (W) :", 1275, 8.25, false, Genre::Étiquette},
    {"Côté d'alignement : ", 1395, 8.25, false, Genre::Étiquette},
    {"Distance tube paroi (m)  : ", 1815, 8.25, false, Genre::Étiquette},
    {"Pas de la grille (m) : ", 1410, 8.25, false, Genre::Étiquette},
    {"Surface chauffante (m²) : ", 1815, 8.25, false, Genre::Étiquette},
    {"Total d'air renouvelé (m³/h) :", 1575, 8.25, false, Genre::Étiquette},
    {"Taux de ponts thermiques (%) :", 2175, 8.25, false, Genre::Étiquette},
    {"Coefficient Tau :", 1170, 8.25, false, Genre::Étiquette},
    {"Bibliothèque générale U", 2065, 8.25, false, Genre::Bouton},
    {"Supprimer la surface", 1935, 8.25, false, Genre::Bouton},
    {"Plancher chauffant :", 3375, 8.25, true, Genre::Étiquette},
    // Mise à l'échelle de l'image de fond.
    {"Dimension mesurée :", 1680, 8.25, false, Genre::Étiquette},
    {"Dimension adaptée :", 1680, 8.25, false, Genre::Étiquette},
    {"Valider la nouvelle dimension", 3130, 8.25, false, Genre::Bouton},
    // Fenêtre principale et accueil.
    {"Plancher chauffant", 2000, 8.25, false, Genre::Case},
    {"Radiateur", 1755, 8.25, false, Genre::Case},
    {"Exportation Dideveraviva", 1755, 8.25, false, Genre::Bouton},
    {"Ne plus afficher", 1515, 8.25, false, Genre::Case},
    // Feuille des coefficients U : colonne « d (m) » de 680 twips, chiffres.
    {"0.0150", 680, 8.25, false, Genre::Étiquette},
    {"100.00", 680, 8.25, false, Genre::Étiquette},
};

constexpr double TwipsParPixel = 15.0;

int marge(Genre g)
{
    switch (g) {
    case Genre::Étiquette:
        return 0;
    case Genre::Case:
        return 17;
    case Genre::Bouton:
        return 6;
    }
    return 0;
}

QFont police(const QString& famille, double points, bool gras)
{
    QFont f(famille);
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication application(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[i])) < 0)
            std::fprintf(stderr, "Police illisible : %s\n", argv[i]);

    const QStringList familles = QFontDatabase::families();
    const QString référence = QStringLiteral("MS Sans Serif");
    const bool avecRéférence = familles.contains(référence);
    QStringList candidates = {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Sans Narrow"),
                              QStringLiteral("DejaVu Sans"),     QStringLiteral("DejaVu Sans Condensed"),
                              QStringLiteral("FreeSans"),        QStringLiteral("Noto Sans"),
                              QStringLiteral("Open Sans")};
    if (!candidates.contains(FamillePoliceApplication))
        candidates.prepend(FamillePoliceApplication);
    if (avecRéférence)
        candidates.prepend(référence);

    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString chiffres = QStringLiteral("0123456789");
    const int n = int(std::size(Légendes));

    std::printf("Police des fenêtres retenue : %s\n", qPrintable(FamillePoliceApplication));
    std::printf("%-24s %7s %8s %8s %9s %9s  %s\n", "police (8,25 points)", "hauteur", "lettre", "chiffre",
                "rapport", "tiennent", "pire dépassement");
    double largeursRéférence[std::size(Légendes)] = {};
    if (avecRéférence)
        for (int i = 0; i < n; ++i)
            largeursRéférence[i] =
                QFontMetricsF(police(référence, Légendes[i].points, Légendes[i].gras)).horizontalAdvance(QString::fromUtf8(Légendes[i].texte));

    for (const QString& famille : candidates) {
        if (!familles.contains(famille)) {
            std::printf("%-24s absente\n", qPrintable(famille));
            continue;
        }
        const QFontMetricsF m(police(famille, 8.25, false));
        int tiennent = 0;
        double pire = 0;
        QString textePire;
        double sommeRapports = 0;
        for (int i = 0; i < n; ++i) {
            const Légende& l = Légendes[i];
            const QString texte = QString::fromUtf8(l.texte);
            const double largeur = QFontMetricsF(police(famille, l.points, l.gras)).horizontalAdvance(texte);
            const double place = l.largeurTwips / TwipsParPixel - marge(l.genre);
            if (largeur <= place)
                ++tiennent;
            else if (largeur - place > pire) {
                pire = largeur - place;
                textePire = texte;
            }
            if (avecRéférence && largeursRéférence[i] > 0)
                sommeRapports += largeur / largeursRéférence[i];
        }
        const QString rapport = avecRéférence ? QString::number(sommeRapports / n, 'f', 3) : QStringLiteral("-");
        std::printf("%-24s %7.1f %8.2f %8.2f %9s %5d/%-3d  %s\n", qPrintable(famille), m.height(),
                    m.horizontalAdvance(alphabet) / alphabet.size(), m.horizontalAdvance(chiffres) / chiffres.size(),
                    qPrintable(rapport), tiennent, n,
                    pire > 0 ? qPrintable(QStringLiteral("%1 px « %2 »").arg(pire, 0, 'f', 1).arg(textePire)) : "aucun");
    }
    return 0;
}
