#pragma once
// Les nombres du dialogue d'une pièce (« Identification du local : »), ouvert sur le séjour
// de la maison par un clic dans le séjour puis « Propriétés ». Le nombre calculé est celui
// que le calcul des pertes lit dans l'enregistrement de la pièce (son nombre de tête, le
// point pour décimale) ; le nombre enregistré, celui du dessin relu. La perte tapée, elle,
// se tape dans le dialogue d'un garage tracé hors de la maison, sur aucun mur.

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

// Le garage, 3 m × 3 m tracé à 3 m de la maison (un rectangle, Ctrl tenu, fermé d'un clic
// droit) : n'étant sur aucun mur, sa perte ne se calcule pas ; elle se tape dans son
// dialogue, qui s'ouvre à la fermeture du rectangle (1250 W, laissée par Tab).
inline const QRectF Garage(1300, 0, 300, 300);
inline const QString PerteTapéeDuGarage = QStringLiteral("1250");

inline void TraceLeGarage(Banc& b)
{
    b.dialogues.pièce = [](Frm_PiecesIdentification& d) {
        QLineEdit* perte = d.boîte(7);
        ASSERT_FALSE(perte->isReadOnly());
        Tape(perte, PerteTapéeDuGarage);
        QTest::keyClick(perte, Qt::Key_Tab);
    };
    b.f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(b.f.canevas(), Qt::Key_Control);
    b.f.clic(Garage.left(), Garage.top());
    b.f.clic(Garage.right(), Garage.bottom(), Qt::RightButton);
    QApplication::processEvents();
    b.dialogues.pièce = {};
    // Ce que le tracé a pu dire n'est pas de la saisie qui suit.
    b.f.messages.vide();
}

// La perte que les données du garage (la dernière pièce du plan) gardent, telle que le
// programme la lit (ses milliers groupés par une espace insécable).
inline QString PerteDuGarage(const Etude& étude)
{
    const ModèlePlan& plan = étude.plan;
    for (int k = int(plan.ObjetPièceDonnées.size()) - 1; k > Chambre; --k)
        if (const std::optional<DonnéesPièce> d = LitDonnéesPièce(plan.ObjetPièceDonnées.at(k)))
            return NombreEnTexte(ValeurSaisie(d->pertes));
    return QStringLiteral("<pas de garage>");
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
    // Un zéro signé se garde « 0 », un exposant comme le nombre qu'il écrit ; des chiffres
    // d'une autre écriture sont refusés, jamais écartés en silence.
    champs.back().aussi = {{QStringLiteral("-0"), QStringLiteral("0")}, {QStringLiteral("1e1"), QStringLiteral("10")}};
    champs.back().changeLaPerteDAutresPièces = true;
    champs.back().refusésAussi = {{QStringLiteral("\u0663"), QStringLiteral("« \u0663 » n'est pas un nombre.")},
                                  {QStringLiteral("1\u0669"), QStringLiteral("« 1\u0669 » n'est pas un nombre.")}};
    ajoute(QStringLiteral("Taux de ponts thermiques (%)"), QStringLiteral("7,5"), QStringLiteral("7.5"),
           QStringLiteral("250"), [](Frm_PiecesIdentification& d) { return d.ponts(); },
           champ([](const EnregistrementPièce& e) { return e.pourcentagePonts; }));
    champs.back().aussi = {{QStringLiteral("-0"), QStringLiteral("0")}};
    ajoute(QStringLiteral("Coefficient Tau du plancher"), QStringLiteral("0,55"), QStringLiteral("0.55"),
           QStringLiteral("19.5"), [](Frm_PiecesIdentification& d) { return d.tauPlancher(); },
           partie(false, false));
    ajoute(QStringLiteral("Coefficient Tau du plafond"), QStringLiteral("0,55"), QStringLiteral("0.55"),
           QStringLiteral("-1"), [](Frm_PiecesIdentification& d) { return d.tauPlafond(); }, partie(true, false));
    // (Les surfaces du plancher et du plafond sont celles de la pièce, que le plan donne :
    // elles ne se tapent pas, essai du dialogue des pièces.)

    // La perte tapée du garage, dans son dialogue rouvert par « Propriétés ». Une perte nulle
    // ou vide est refusée dès la saisie, comme la validation du dialogue la refuserait ; le
    // dialogue ne se mène qu'une fois (une validation refusée le laisserait ouvert). Une perte
    // de milliers de watts se tape aussi avec une espace ; tapée ou non, elle se montre comme le
    // programme écrit ses pertes calculées, les milliers groupés par une espace insécable
    // (« 1 885 ») ; « 13 12,5 » n'est pas 1312,5.
    ChampTapé garage = ChampTapé::Nommé(fenêtre, QStringLiteral("Dideveraviva (W)"), QStringLiteral("312,5"),
                                        QStringLiteral("187.5"), QStringLiteral("0"));
    garage.aussi = {{QStringLiteral("1 312,5"), QStringLiteral("1\u00A0312.5")},
                    {QStringLiteral("2250"), QStringLiteral("2\u00A0250")},
                    {QStringLiteral("1\u00A0187.5"), QStringLiteral("1\u00A0187.5")}};
    garage.aussi.emplace_back(QStringLiteral("1e3"), QStringLiteral("1\u00A0000"));
    garage.refusésAussi = {{QStringLiteral("13 12,5"), QStringLiteral("groupes de trois chiffres")},
                           {QStringLiteral("\u0663"), QStringLiteral("« \u0663 » n'est pas un nombre.")}};
    garage.prépare = TraceLeGarage;
    garage.mène = [](Banc& b, Saisie& s) {
        int menés = 0;
        b.dialogues.pièce = [&s, &menés](Frm_PiecesIdentification& d) {
            if (menés++ > 0) {
                ADD_FAILURE() << "le dialogue du garage est resté ouvert";
                d.QDialog::reject();
                return;
            }
            s.tapeDans(*d.boîte(7));
        };
        b.f.propriétésDe(Garage.center().x(), Garage.center().y());
        b.dialogues.pièce = {};
    };
    garage.calculé = [](Banc& b) { return PerteDuGarage(b.f.étude); };
    // La grille des propriétés montre la perte du garage, choisi d'un clic, comme le dialogue.
    garage.montréAilleurs = [](Banc& b) {
        b.f.clic(Garage.center().x(), Garage.center().y());
        QApplication::processEvents();
        return Propriété(b.f.étude, LignePertes);
    };
    garage.enregistré = [](Banc& b) { return PerteDuGarage(*b.enregistréEtRelu()); };
    champs.push_back(std::move(garage));
    return champs;
}

} // namespace NombresTapés
