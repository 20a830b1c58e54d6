/*
 * Composes the launcher's help texts: a sentence chosen by tab and stamped with a year, then
 * usually a second line that depends on the tab. AideSurvol picks the text for what the mouse is
 * over, with the default text as fallback. TousLesTextesAide runs it over each zone and tab and
 * adds the tile texts, so that the window can reserve the height of the tallest one.
 */
#include "launcher/textes_aide.h"

#include "launcher/tuiles.h"

namespace {

const QString FlèchesRecherche =
    QStringLiteral("Touches flèche vers le bas et flèche vers le haut pour le sens de la recherche.");

// La première phrase de l'aide d'un onglet, datée de `année`.
QString PhraseOnglet(const QString& année, Onglet onglet)
{
    switch (onglet) {
    case Onglet::Applications:
        return QStringLiteral("Vestrane %1, déplacer le pointeur de la souris sur une image pour sélectionner une "
                              "application.")
            .arg(année);
    case Onglet::Dossiers:
        return QStringLiteral("Vestrane %1, Liste des fichiers enregistrés sur le disque. Recherche dans la liste.")
            .arg(année);
    case Onglet::Références:
        return QStringLiteral("Vestrane %1, Référencement des études et recherche. Enregistrement automatique du "
                              "fichier")
            .arg(année);
    }
    // Reached only by a value outside the enumeration, which a cast from a tab index can produce.
    return {};
}

} // namespace

QString TexteAideParDéfaut()
{
    return PhraseOnglet(QStringLiteral("2022"), Onglet::Applications) + u'\n' + PhraseApplicationsLiées;
}

QString AideSurvol(ZoneSurvol zone, Onglet onglet)
{
    switch (zone) {
    case ZoneSurvol::CadreApplicationsLiées:
        break;
    case ZoneSurvol::Fond:
        return PhraseOnglet(QStringLiteral("2023"), onglet) + u'\n'
            + (onglet == Onglet::Applications ? PhraseApplicationsLiées : FlèchesRecherche);
    case ZoneSurvol::Onglets:
        // Sur l'onglet des applications, une seule phrase.
        return PhraseOnglet(QStringLiteral("2022"), onglet)
            + (onglet == Onglet::Applications ? QString() : u'\n' + FlèchesRecherche);
    }
    return TexteAideParDéfaut();
}

QStringList TousLesTextesAide()
{
    QStringList textes{TexteAideParDéfaut()};
    for (ZoneSurvol zone : {ZoneSurvol::CadreApplicationsLiées, ZoneSurvol::Fond, ZoneSurvol::Onglets})
        for (Onglet onglet : {Onglet::Applications, Onglet::Dossiers, Onglet::Références})
            textes << AideSurvol(zone, onglet);
    for (const Tuile& tuile : Tuiles())
        textes << tuile.aide;
    // The linked-applications frame gives the default text on each tab, so the ten texts gathered
    // before the tiles come down to seven.
    textes.removeDuplicates();
    return textes;
}
