#pragma once
// Un plan d'essai des pertes de chaleur, fait à la main : le « Séjour », rectangle de
// 5 m × 4 m (unités du plan : (0, 0) à (500, 400)), à 20 °C, site à −7 °C.
//
//   côté haut    mur extérieur en deux parties :
//                1. « Mur béton isolé » U 0.36, h 1.00, b 1.00, 2 « Fenêtre PVC » (1.62 m², U 1.40)
//                2. « Mur brique » U 0.45, h 1.50, b 0.80, 1 « Porte-fenêtre » (2.20 m², U 1.60)
//   côté droit   cloison « Cloison plâtre » U 1.50, h 2.50, b 0.20
//   côté bas     mur extérieur « Mur béton isolé » U 0.36, h 2.40, b 1.00
//   côté gauche  rien
//   plancher     « Plancher sur vide sanitaire » U 0.30, Tau 0.80 ; plafond « Plafond sous
//                combles » U 0.20, Tau 1.00 ; ponts thermiques 5 % ; perméabilité moyenne ;
//                ventilation simple flux 30 m³/h.
//
// Les objets : 1 mur du haut, 2 cloison, 3 mur du bas, 4 la surface.

#include "core/enregistrement_paroi.h"
#include "core/grille.h"
#include "core/liste_coordonnees.h"
#include "core/parametrage.h"
#include "core/plan_model.h"
#include "heatloss/debits_air.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/longueurs_une_fois.h"
#include "core/messages.h"
#include "heatloss/recueil_parois.h"
#include "heatloss/valeurs_piece.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace PlanPertes {

inline const QString Béton = QStringLiteral("Mur béton isolé, (0.36 W/m².K)");
inline const QString Brique = QStringLiteral("Mur brique, (0.45 W/m².K)");
inline const QString Plâtre = QStringLiteral("Cloison plâtre, (1.50 W/m².K)");
inline const QString Fenêtre = QStringLiteral("Fenêtre PVC, (1.40 W/m².K)");
inline const QString PorteFenêtre = QStringLiteral("Porte-fenêtre, (1.60 W/m².K)");
inline const QString Plancher = QStringLiteral("Plancher sur vide sanitaire, (0.30 W/m².K)");
inline const QString Plafond = QStringLiteral("Plafond sous combles, (0.20 W/m².K)");
inline const QString SimpleFlux30 = QStringLiteral("Ventilation simple flux : 30 m3/h");
// Les lignes d'une partie dont le Tau n'est pas 1 le disent.
inline const QString Brique080 = QStringLiteral("Mur brique, (0.45 W/m².K), Tau 0.80");
inline const QString PorteFenêtre080 = QStringLiteral("Porte-fenêtre, (1.60 W/m².K), Tau 0.80");
// Celles du plancher et du plafond aussi : le plancher de Tau 0.80 le dit, le plafond de
// Tau 1.00 non.
inline const QString Plancher080 = QStringLiteral("Plancher sur vide sanitaire, (0.30 W/m².K), Tau 0.80");
inline const QString Plâtre020 = QStringLiteral("Cloison plâtre, (1.50 W/m².K), Tau 0.20");

// Les avertissements sans ceux des côtés ouverts qu'aucun mur ne longe ni n'approche (le
// côté gauche du séjour de l'essai, la limite vers une pièce qui n'est pas tracée) : les
// essais qui ne portent pas sur le compte des côtés les laissent de côté. (Un côté près
// d'un mur finit par le même conseil, après les gestes qui touchent ce mur.)
inline QStringList SansCôtésOuverts(QStringList avertissements)
{
    avertissements.removeIf([](const QString& a) {
        return a.endsWith(QStringLiteral("sa surface de mur ni son air. Si un mur la borde, le tracer le long de ce "
                                         "côté ; si c'est la limite ouverte vers une pièce voisine, tracer cette pièce "
                                         "le long de ce côté."));
    });
    return avertissements;
}

// Des messages notés comme `MessagesScriptés`, sans les avertissements des côtés ouverts : un
// message qui n'en porte pas d'autre n'est pas noté.
class MessagesSansCôtésOuverts : public MessagesScriptés {
public:
    RéponseMessage affiche(const QString& texte, BoutonsMessage boutons, IcôneMessage icône,
                           const QString& titre) override
    {
        const QStringList reste = SansCôtésOuverts(texte.split(u'\n'));
        if (reste.isEmpty())
            return boutons == BoutonsMessage::OuiNon ? RéponseMessage::Oui : RéponseMessage::Ok;
        return MessagesScriptés::affiche(reste.join(u'\n'), boutons, icône, titre);
    }
};

// Une partie de paroi : type, hauteur moyenne, b, et les nombres de baies par ligne de la
// grille des baies (ligne 1 : fenêtre, ligne 2 : porte-fenêtre).
inline PartieParoi Partie(int numéro, const QString& type, const QString& hauteur, const QString& tau,
                          int fenêtres = 0, int portesFenêtres = 0)
{
    PartieParoi p;
    p.numéro = numéro;
    p.typeParoi = type;
    p.hauteurDébut = p.hauteurMilieu = p.hauteurFin = hauteur;
    p.tau = tau;
    for (int i = 0; i < CellulesGrilleBaies; ++i)
        p.cellules << QString();
    p.cellules[0] = Fenêtre;
    p.cellules[1] = QString::number(fenêtres);
    p.cellules[ColonnesGrilleBaies] = PorteFenêtre;
    p.cellules[ColonnesGrilleBaies + 1] = QString::number(portesFenêtres);
    return p;
}

inline void PoseLigne(ModèlePlan& plan, int k, const QString& type, QPointF a, QPointF b)
{
    ObjetPlan o;
    o.Primitive = Valeur(QStringLiteral("Line"));
    o.Type = Valeur(type);
    o.Famille = type == QStringLiteral("Cloison") ? QStringLiteral("Cloison") : QStringLiteral("Mur");
    o.X1 = a.x(), o.Y1 = a.y(), o.X2 = b.x(), o.Y2 = b.y();
    o.Couleur = 9498256;
    o.Epaisseur = 4;
    plan.pose(k, o);
}

// Une surface fermée de sommets `s` (unités du plan).
inline void PoseSurface(ModèlePlan& plan, int k, const QList<QPointF>& s, const QString& pièce,
                        const QString& données)
{
    QList<double> x1, y1, x2, y2;
    for (qsizetype i = 0; i < s.size(); ++i) {
        x1 << s[i].x(), y1 << s[i].y();
        x2 << s[(i + 1) % s.size()].x(), y2 << s[(i + 1) % s.size()].y();
    }
    ObjetPlan o;
    o.Primitive = Valeur(QStringLiteral("PolyLine"));
    o.Type = Valeur(QStringLiteral("Surface"));
    o.Famille = QStringLiteral("Surface");
    o.X1 = ÉcritListeCoordonnées(x1);
    o.Y1 = ÉcritListeCoordonnées(y1);
    o.X2 = ÉcritListeCoordonnées(x2);
    o.Y2 = ÉcritListeCoordonnées(y2);
    o.Couleur = 2330219;
    o.Epaisseur = 1;
    o.Pièce = pièce;
    o.PièceDonnées = données;
    plan.pose(k, o);
}

// Enregistrement de pièce : 4 côtés, nom, température, plancher et plafond en position 0,
// Tau 0.80 et 1.00, ponts 5 %, perméabilité en position 1 (moyenne), ventilation en
// position `ventilation` (2 : simple flux 30 m³/h).
inline QString EnregistrementSéjour(const QString& température = QStringLiteral("20"), int ventilation = 2)
{
    return QStringLiteral("4-1-Séjour-0.20-%1- - - - -0-0-0.80-1.00-5.00-1-%2-0.00-0.00-0.00-0.00-")
        .arg(température)
        .arg(ventilation);
}

inline const QString DonnéesVides = QStringLiteral("   £Perméabilité à l'air : Moyenne£") + SimpleFlux30
                                    + QStringLiteral("££   £   £     ");

// Les lignes du recueil : nature, désignation, U, surface d'une baie.
inline void RemplitRecueil(ÉtudeDéperditions& d)
{
    Grille& r = d.RecueilParois();
    const QStringList lignes[] = {
        {QStringLiteral("Mur Ext."), QStringLiteral("Mur béton isolé"), QStringLiteral("0.36"), QString()},
        {QStringLiteral("Mur Ext."), QStringLiteral("Mur brique"), QStringLiteral("0.45"), QString()},
        {QStringLiteral("Fen. Porte et Porte-fen."), QStringLiteral("Fenêtre PVC"), QStringLiteral("1.40"),
         QStringLiteral("1.62")},
        {QStringLiteral("Fen. Porte et Porte-fen."), QStringLiteral("Porte-fenêtre"), QStringLiteral("1.60"),
         QStringLiteral("2.20")},
        {QStringLiteral("Mur Int."), QStringLiteral("Cloison plâtre"), QStringLiteral("1.50"), QString()},
        {QStringLiteral("Plan. sur VS."), QStringLiteral("Plancher sur vide sanitaire"), QStringLiteral("0.30"),
         QString()},
        {QStringLiteral("Plaf. sous Comble."), QStringLiteral("Plafond sous combles"), QStringLiteral("0.20"),
         QString()},
    };
    d.parois.videListes();
    int l = 0;
    for (const QStringList& ligne : lignes) {
        for (int c = 0; c < 4; ++c)
            r.fixeTexte(l, c, ligne[c]);
        d.parois.range(ligne[0], ligne[1], ligne[2]);
        ++l;
    }
}

// Le plan, la part des déperditions et le paramétrage du Séjour.
struct Étude {
    ModèlePlan plan;
    ÉtudeDéperditions déperditions;
    Paramétrage paramétrage;
    Grille propriétés{50, 2, 0, 0};

    Étude()
    {
        ConstruitFeuilleDéperditions(déperditions);
        EnteteParois(déperditions);
        RemplitRecueil(déperditions);
        fixeTe(QStringLiteral("-7"));
        paramétrage.FeuilleValeursParDéfaut.fixeTexte(7, 1, QStringLiteral("80"));
        plan.dimensionnePourChargement(4);
        plan.vue.fixeZoom(5);
        PoseLigne(plan, 1, QStringLiteral("Mur Extérieur"), {0, 0}, {500, 0});
        PoseLigne(plan, 2, QStringLiteral("Cloison"), {500, 0}, {500, 400});
        PoseLigne(plan, 3, QStringLiteral("Mur Extérieur"), {500, 400}, {0, 400});
        plan.ObjetParoi[1] = *ÉcritParoi({Partie(1, Béton, QStringLiteral("1.00"), QStringLiteral("1.00"), 2),
                                          Partie(1, Brique, QStringLiteral("1.50"), QStringLiteral("0.80"), 0, 1)});
        plan.ObjetParoi[2] = *ÉcritParoi({Partie(2, Plâtre, QStringLiteral("2.50"), QStringLiteral("0.20"))});
        plan.ObjetParoi[3] = *ÉcritParoi({Partie(3, Béton, QStringLiteral("2.40"), QStringLiteral("1.00"))});
        PoseSurface(plan, 4, {{0, 0}, {500, 0}, {500, 400}, {0, 400}}, EnregistrementSéjour(), DonnéesVides);
    }

    void fixeTe(const QString& te)
    {
        for (int c = 5; c <= 8; ++c)
            déperditions.FeuilleDéperditions().fixeTexte(DispositionPertes::LigneTempératureExt, c, te);
    }

    ListesPièce listes() const
    {
        return {déperditions.parois.catégoriesPlancher.entrées, déperditions.parois.catégoriesPlafond.entrées,
                EntréesPerméabilité(), EntréesVentilation(QStringLiteral("80"))};
    }

    // Les valeurs de la pièce telles que le dialogue des pièces les montrerait.
    ValeursPièce valeurs() const
    {
        ValeursPièce v;
        v.pasPose = QStringLiteral("0.20");
        v.surface = QStringLiteral("20.00");
        v.volume = QStringLiteral("39.33");
        v.température = QStringLiteral("20");
        v.catégoriePlancher = Plancher;
        v.tauPlancher = QStringLiteral("0.80");
        v.catégoriePlafond = Plafond;
        v.tauPlafond = QStringLiteral("1.00");
        v.pourcentagePonts = QStringLiteral("5.00");
        v.perméabilité = QStringLiteral("Perméabilité à l'air : Moyenne");
        v.ventilation = SimpleFlux30;
        return v;
    }
};

// Une ligne de perte telle que la feuille la montre : désignation, quantité, perte.
struct LigneVue {
    QString désignation, quantité, perte;
    bool operator==(const LigneVue&) const = default;
};

inline QList<LigneVue> LignesDe(const Grille& f, int jusquÀ = -1)
{
    QList<LigneVue> r;
    const int fin = jusquÀ < 0 ? f.lignes() - 1 : jusquÀ;
    for (int l = DispositionPertes::PremièreLignePerte; l <= fin; ++l)
        r.append({f.texte(l, 0), f.texte(l, 5), f.texte(l, 7)});
    return r;
}

// Les lignes sans celles des parties de côtés sans mur (« Côté n° 4 (4.00 m, à gauche) sans
// mur sur 4.00 m : perte non comptée ») : les essais qui ne portent pas sur le compte des
// côtés les laissent de côté, comme leurs avertissements (`SansCôtésOuverts`).
inline QList<LigneVue> SansCôtésSansMur(QList<LigneVue> lignes)
{
    lignes.removeIf([](const LigneVue& l) { return TextesPertes::EstLigneCôtéSansMur(l.désignation); });
    return lignes;
}

// La ligne du côté gauche du séjour, où aucun mur n'est tracé.
inline const QString CôtéGaucheSansMur =
    QStringLiteral("Côté n° 4 (4.00 m, à gauche) sans mur sur 4.00 m : perte non comptée");

inline void PrintTo(const LigneVue& l, std::ostream* os)
{
    *os << '{' << l.désignation.toStdString() << " | " << l.quantité.toStdString() << " | "
        << l.perte.toStdString() << '}';
}

} // namespace PlanPertes
