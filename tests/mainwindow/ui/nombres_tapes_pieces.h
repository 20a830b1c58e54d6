#pragma once
// Les nombres du dialogue d'une pièce (« Identification du local : »), ouvert sur le séjour
// de la maison par un clic dans le séjour puis « Propriétés ». Le nombre calculé est celui
// que le calcul des pertes lit dans l'enregistrement de la pièce (son nombre de tête, le
// point pour décimale) ; le nombre enregistré, celui du dessin relu.

#include "grille_proprietes_essai.h"
#include "nombres_tapes_essai.h"

#include "core/enregistrement_piece.h"
#include "core/nombres.h"
#include "identification/ui/frm_pieces_identification.h"

namespace NombresTapés {

// Ce que le calcul lit d'un champ de l'enregistrement du séjour (le nombre de tête).
inline QString LuDuSéjour(const Etude& étude, const std::function<QString(const EnregistrementPièce&)>& champ)
{
    const std::optional<EnregistrementPièce> e = LitEnregistrementPièce(étude.plan.ObjetPièce.at(Séjour));
    if (!e)
        return QStringLiteral("<enregistrement illisible>");
    return NombreEnTexte(ValeurNumérique(champ(*e)));
}

// Ce que le calcul lit de la partie 1 du plancher ou du plafond du séjour.
inline QString LuDuSéjour(const Etude& étude, bool plafond, bool surface)
{
    const std::optional<CompositionPièce> c =
        LitComposition(plafond ? étude.plan.ObjetPlafond.at(Séjour) : étude.plan.ObjetPlancher.at(Séjour));
    if (!c)
        return QStringLiteral("<composition illisible>");
    return NombreEnTexte(ValeurNumérique(surface ? c->at(0).surface : c->at(0).tau));
}

inline std::vector<ChampTapé> ChampsDuDialogueDesPièces()
{
    // La boîte tapée dans le dialogue du séjour, puis « Valider ».
    const auto dans = [](std::function<QLineEdit*(Frm_PiecesIdentification&)> boîte) {
        return [boîte](Banc& b, Saisie& s) {
            b.dialogues.pièce = [&s, boîte](Frm_PiecesIdentification& d) { s.tapeDans(*boîte(d)); };
            b.f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
        };
    };
    const auto champ = [](std::function<QString(const EnregistrementPièce&)> lu) {
        return std::pair{std::function<QString(Banc&)>([lu](Banc& b) { return LuDuSéjour(b.f.étude, lu); }),
                         std::function<QString(Banc&)>(
                             [lu](Banc& b) { return LuDuSéjour(*b.enregistréEtRelu(), lu); })};
    };
    const auto partie = [](bool plafond, bool surface) {
        return std::pair{std::function<QString(Banc&)>(
                             [=](Banc& b) { return LuDuSéjour(b.f.étude, plafond, surface); }),
                         std::function<QString(Banc&)>(
                             [=](Banc& b) { return LuDuSéjour(*b.enregistréEtRelu(), plafond, surface); })};
    };
    const QString fenêtre = QStringLiteral("Dialogue des pièces");
    std::vector<ChampTapé> champs;
    const auto ajoute = [&](const QString& nom, const QString& virgule, const QString& point, const QString& absurde,
                            std::function<QLineEdit*(Frm_PiecesIdentification&)> boîte,
                            std::pair<std::function<QString(Banc&)>, std::function<QString(Banc&)>> lu) {
        ChampTapé c = ChampTapé::Nommé(fenêtre, nom, virgule, point, absurde);
        c.mène = dans(std::move(boîte));
        c.calculé = lu.first;
        c.enregistré = lu.second;
        c.chiffres = [](Banc& b) { return PertesGardées(b.f.étude.plan); };
        champs.push_back(std::move(c));
    };
    ajoute(QStringLiteral("Température (°C)"), QStringLiteral("19,5"), QStringLiteral("19.5"),
           QStringLiteral("-99999"), [](Frm_PiecesIdentification& d) { return d.boîte(6); },
           champ([](const EnregistrementPièce& e) { return e.température; }));
    ajoute(QStringLiteral("Taux de ponts thermiques (%)"), QStringLiteral("7,5"), QStringLiteral("7.5"),
           QStringLiteral("250"), [](Frm_PiecesIdentification& d) { return d.ponts(); },
           champ([](const EnregistrementPièce& e) { return e.pourcentagePonts; }));
    ajoute(QStringLiteral("Coefficient Tau du plancher"), QStringLiteral("0,55"), QStringLiteral("0.55"),
           QStringLiteral("19.5"), [](Frm_PiecesIdentification& d) { return d.tauPlancher(); },
           partie(false, false));
    ajoute(QStringLiteral("Coefficient Tau du plafond"), QStringLiteral("0,55"), QStringLiteral("0.55"),
           QStringLiteral("-1"), [](Frm_PiecesIdentification& d) { return d.tauPlafond(); }, partie(true, false));
    ajoute(QStringLiteral("Surface du plancher (m²)"), QStringLiteral("19,5"), QStringLiteral("19.5"),
           QStringLiteral("0"), [](Frm_PiecesIdentification& d) { return d.surfacePlancher(); },
           partie(false, true));
    ajoute(QStringLiteral("Surface du plafond (m²)"), QStringLiteral("19,5"), QStringLiteral("19.5"),
           QStringLiteral("-36"), [](Frm_PiecesIdentification& d) { return d.surfacePlafond(); },
           partie(true, true));
    return champs;
}

} // namespace NombresTapés
