#pragma once
// Les nombres des parois et des baies :
//
// - le dialogue de la cloison de la maison (« Identification de la paroi »), ouvert par un
//   clic sur la cloison puis « Propriétés » : les trois hauteurs sous plafond et Tau, la
//   boîte tapée puis « Valider ». Le nombre calculé est celui que le calcul des pertes et
//   l'élévation lisent dans la partie enregistrée de la cloison (son nombre de tête, le
//   point pour décimale) ; le nombre enregistré, celui du dessin relu.

#include "nombres_tapes_essai.h"

#include "core/enregistrement_paroi.h"
#include "core/nombres.h"
#include "identification/ui/dialogue_paroi.h"

#include <QPushButton>

namespace NombresTapés {

inline constexpr int Cloison = 5;
inline const QPointF SurLaCloison(600, 300);

// Ce que le calcul lit d'un champ de la première partie de la cloison.
inline QString LuDeLaCloison(const Etude& étude, const std::function<QString(const PartieParoi&)>& champ)
{
    const std::optional<QList<PartieParoi>> parties = LitParoi(étude.plan.ObjetParoi.at(Cloison));
    if (!parties || parties->isEmpty())
        return QStringLiteral("<enregistrement illisible>");
    return NombreEnTexte(ValeurNumérique(champ(parties->front())));
}

inline std::vector<ChampTapé> ChampsDuDialogueDesParois()
{
    const auto dans = [](std::function<QLineEdit*(Frm_ParoiExtSelection&)> boîte) {
        return [boîte](Banc& b, Saisie& s) {
            b.dialogues.murs << [&s, boîte](Frm_ParoiExtSelection& d) {
                s.tapeDans(*boîte(d));
                QTest::mouseClick(d.valider(), Qt::LeftButton);
            };
            b.f.propriétésDe(SurLaCloison.x(), SurLaCloison.y());
            EXPECT_EQ(b.dialogues.mursMenés, 1);
        };
    };
    const auto champ = [](std::function<QString(const PartieParoi&)> lu) {
        return std::pair{std::function<QString(Banc&)>([lu](Banc& b) { return LuDeLaCloison(b.f.étude, lu); }),
                         std::function<QString(Banc&)>(
                             [lu](Banc& b) { return LuDeLaCloison(*b.enregistréEtRelu(), lu); })};
    };
    std::vector<ChampTapé> champs;
    const auto ajoute = [&](const QString& nom, const QString& virgule, const QString& point, const QString& absurde,
                            std::function<QLineEdit*(Frm_ParoiExtSelection&)> boîte,
                            std::pair<std::function<QString(Banc&)>, std::function<QString(Banc&)>> lu) {
        ChampTapé c;
        c.fenêtre = QStringLiteral("Dialogue des parois");
        c.champ = nom;
        c.virgule = virgule;
        c.point = point;
        c.absurde = absurde;
        c.mène = dans(std::move(boîte));
        c.calculé = lu.first;
        c.enregistré = lu.second;
        champs.push_back(std::move(c));
    };
    // Les hauteurs au masque « #0.00 » : les nombres tapés ont leurs deux décimales.
    ajoute(QStringLiteral("Hauteur sous plafond (m) en XY1"), QStringLiteral("2,75"), QStringLiteral("2.75"),
           QStringLiteral("0"), [](Frm_ParoiExtSelection& d) { return d.hauteur(0); },
           champ([](const PartieParoi& p) { return p.hauteurDébut; }));
    ajoute(QStringLiteral("Hauteur sous plafond (m) moyenne"), QStringLiteral("2,65"), QStringLiteral("2.65"),
           QStringLiteral("-2.50"), [](Frm_ParoiExtSelection& d) { return d.hauteur(1); },
           champ([](const PartieParoi& p) { return p.hauteurMilieu; }));
    ajoute(QStringLiteral("Hauteur sous plafond (m) en XY2"), QStringLiteral("3,10"), QStringLiteral("3.10"),
           QStringLiteral("250"), [](Frm_ParoiExtSelection& d) { return d.hauteur(2); },
           champ([](const PartieParoi& p) { return p.hauteurFin; }));
    ajoute(QStringLiteral("Coefficient Tau"), QStringLiteral("0,55"), QStringLiteral("0.45"), QStringLiteral("1.5"),
           [](Frm_ParoiExtSelection& d) { return d.boîteTau(); }, champ([](const PartieParoi& p) { return p.tau; }));
    return champs;
}

} // namespace NombresTapés
