/*
 * Decides what a right click opens from the row's label and the column, then gives the help text
 * and the focus rule for that choice. The result depends only on the arguments, and the sheet is
 * not touched. Rules are tried from the most specific to the catalogue, which is the fallback for
 * column 6.
 */
#include "walls/selecteurs_feuille_u.h"

#include "walls/feuille_u.h"

namespace {

// Les `n` premiers caractères de `l` valent-ils `préfixe` ? (un texte plus court, jamais)
bool commencePar(const QString& l, const QString& préfixe)
{
    return l.size() >= préfixe.size() && l.left(préfixe.size()) == préfixe;
}

} // namespace

SélecteurFeuilleU SélecteurClicDroit(const QString& L, int C)
{
    using S = SélecteurFeuilleU;
    if (C != ColonneU::Composant && C != ColonneU::Épaisseur && C != ColonneU::RésistanceSuperficielle)
        return S::Aucun;
    // In the other two columns these resistance labels go on to the later rules: with no match
    // there, column 6 gives the catalogue and column 7 gives `Aucun`.
    const bool colonne9 = C == ColonneU::RésistanceSuperficielle;
    if (colonne9 && commencePar(L, QStringLiteral("Résistance de sortie")))
        return S::RésistanceSortie;
    if (colonne9 && commencePar(L, QStringLiteral("Résistance d'entrée ")))
        return S::RésistanceEntrée;
    // The `préfixe` member holds the start of a label in the first table and a whole label in the
    // second.
    struct Règle {
        const char* préfixe;
        S sélecteur;
    };
    // Each entry is exactly 20 characters long, counted after UTF-8 decoding, and some stop in the
    // middle of a word. A final space counts too.
    static const Règle préfixes[] = {
        {"Aire du plancher en ", S::MessageAire},
        {"Périmètre du planche", S::MessagePérimètre},
        {"Epai. mur sup., tout", S::MessageÉpaisseurMur},
        {"Conductivité thermiq", S::ConductivitéSol},
        {"Composition du planc", S::MessageComposition},
        {"Coefficient des prof", S::ProfilsMenuiserie},
    };
    for (const Règle& r : préfixes)
        if (commencePar(L, QString::fromUtf8(r.préfixe)))
            return r.sélecteur;
    // Whole labels are compared here because the Ug and Uc labels share their first 20 characters,
    // « Coefficient surfaciq ». One extra character is enough to miss the rule.
    static const Règle exacts[] = {
        {"Coefficient surfacique du vitrage (Ug) :", S::VitrageUg},
        {"Coefficient linéique du vitrage (psi-g) :", S::VitragePsi},
        {"Résistance additionnelle volets (R) :", S::VoletsR},
        {"Coefficient surfacique du coffre (Uc) :", S::CoffreUc},
    };
    for (const Règle& r : exacts)
        if (L == QString::fromUtf8(r.préfixe))
            return r.sélecteur;
    if (commencePar(L, QStringLiteral("Surface de menuiserie")))
        return S::AideSurfaceMenuiserie;
    // A prefix test still recognises the label once `ExtraitRCLROV` has added the ratios to its
    // end.
    if (commencePar(L, QStringLiteral("Surface de vitrage")))
        return S::AideSurfaceVitrage;
    // An empty label matches no rule above, so in column 6 it also opens the catalogue.
    if (C == ColonneU::Composant)
        return S::Catalogue;
    return S::Aucun;
}

QString MessageSélecteur(SélecteurFeuilleU s)
{
    switch (s) {
    case SélecteurFeuilleU::MessageAire:
        return QStringLiteral("Entrez la surface de plancher en contact avec le sol dans la colonne d (m) suivante.");
    case SélecteurFeuilleU::MessagePérimètre:
        return QStringLiteral("Entrez le périmètre de plancher en contact avec le sol dans la colonne d (m) "
                              "suivante,\nmesuré côté intérieur");
    case SélecteurFeuilleU::MessageÉpaisseurMur:
        return QStringLiteral("Entrez l'épaisseur du mur extérieur situé au-dessus du plancher,\n"
                              "toutes épaisseurs confondues");
    case SélecteurFeuilleU::MessageComposition:
        return QStringLiteral("Dans les cellules suivantes, au-dessous, entrez successivement les composants "
                              "situés au-dessus du sol et leur épaisseur dans la colonne d (m) à droite,\n"
                              "Click droit dans la cellule au-dessous.");
    // A new message selector needs its own case, or its text will be empty.
    default:
        return {};
    }
}

bool FocusAprèsSélecteur(SélecteurFeuilleU s)
{
    return s == SélecteurFeuilleU::Aucun || s == SélecteurFeuilleU::Catalogue;
}
