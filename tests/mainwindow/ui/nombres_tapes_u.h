#pragma once
// Les nombres de la feuille des coefficients U et des fenêtres qu'elle ouvre, atteints depuis
// la vraie fenêtre principale : la feuille ouverte par le bouton « Bibliothèque générale des
// parois » de la barre d'outils (ou par « Bibliothèque générale » du dialogue d'un mur), puis
// fermée par « OK », qui enregistre la bibliothèque générale dans le dossier programme.
//
// - Les cellules : un clic sur la cellule, Entrée y ouvre l'éditeur sur son texte, la saisie
//   le remplace, Entrée la valide. Ce que la cellule montre ensuite est son texte, remis en
//   forme par le calcul du bloc (une épaisseur « 0.1200 », un λ « 0.032 ») : les nombres tapés
//   ont le nombre de décimales que la feuille montre. Le nombre calculé est celui que le
//   calcul du bloc lit dans la feuille de l'étude (celle que la prochaine ouverture chargera
//   tant qu'elle ne l'a pas été) ; l'enregistré, celui de la bibliothèque relue.
// - Le catalogue des composants : ouvert par un clic droit sur le composant d'une couche
//   (la plaque de plâtre du mur en blocs),
//   « Modifier », la case tapée, « Enregistrer », puis un clic sur le composant qui le remet
//   à la couche, « Valider ». Le nombre calculé est celui que la feuille reçoit et lit ;
//   l'enregistré, celui du fichier du composant.
// - Le calcul d'une résistance superficielle (clic droit sur Rse) et le panneau des lames
//   d'air (nœud « Lame d'air » du catalogue) : leurs cases ne sont pas enregistrées, ce
//   qu'elles donnent l'est. Le nombre calculé est celui que la fenêtre a lu à sa fermeture,
//   vérifié par ce qu'elle a écrit dans la feuille (Rse, l'épaisseur de la lame), refait ici
//   à la main ; l'enregistré, le même nombre vérifié par la bibliothèque relue. Tant que la
//   fenêtre n'a rien écrit, c'est la valeur qu'elle prend à son ouverture.

#include "feuille_u_essai.h"
#include "nombres_tapes_essai.h"

#include "components/catalogue_composants.h"
#include "components/fichier_composant.h"
#include "components/lame_air.h"
#include "components/resistance_superficielle.h"
#include "components/ui/frm_composants.h"
#include "components/ui/frm_lame_air_resistance.h"
#include "components/ui/frm_resistance_superficielle.h"
#include "condensation/ui/frm_condensation.h"
#include "core/cp1252.h"
#include "core/nombres.h"
#include "core/saisie_nombre.h"
#include "walls/bibliotheque_parois.h"
#include "walls/feuille_u.h"

#include <cmath>

namespace NombresTapés {

// Les blocs livrés dont les cellules sont tapées.
inline const QString DallageTerrePlein =
    QStringLiteral("Dallage sur terre-plein, PSE 80 mm sous dallage (plain-pied de 100 m², périmètre 40 m)");
inline const QString FenêtrePVC =
    QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage 4/16/4 argon faible "
                   "émissivité, intercalaire métallique");
inline const QString PlaquePlâtre = QStringLiteral("Plâtres et enduits/Plaques de plâtre/Plaque de plâtre 900");

// La bibliothèque générale telle que le dossier programme la garde.
inline FeuilleU BibliothèqueEnregistrée(Banc& b)
{
    return ::BibliothèqueEnregistrée(b.f);
}

// La feuille avec laquelle le programme calcule : celle de l'étude, ou, tant qu'aucune
// ouverture ne l'a chargée, la bibliothèque que la première chargera.
inline FeuilleU FeuilleCalculée(Banc& b)
{
    const FeuilleU& f = b.f.étude.parois.feuilleU;
    if (LigneDuBloc(f.grille, MurBlocsPleins) > 0)
        return f;
    return BibliothèqueEnregistrée(b);
}

// La feuille ouverte par le bouton de la barre d'outils, le `geste` fait, puis « OK ». Les
// fenêtres qu'ouvre le geste sont menées par `autres` ; la coupe du mur (fenêtre de
// condensation) qui suit un calcul est refermée.
inline void DansLaFeuille(Banc& b, std::function<void(Frm_Coefficient_U_Calcul&)> geste,
                          std::function<bool(QWidget&)> autres = {})
{
    b.dialogues.autre = [autres](QWidget& w) {
        if (autres && autres(w))
            return true;
        if (auto* coupe = qobject_cast<Frm_Condensation*>(&w)) {
            coupe->close();
            return true;
        }
        return false;
    };
    DansLaFeuilleJusquÀOK(b.f, b.dialogues, geste);
    b.dialogues.autre = {};
}

// Une cellule de la feuille : la ligne de type du bloc `bloc` plus `décalage`, la colonne.
struct CelluleU {
    QString bloc;
    int décalage = 0;
    int colonne = 0;
    int ligne(const Grille& g) const
    {
        const int r = LigneDuBloc(g, bloc);
        return r < 0 ? -1 : r + décalage;
    }
};

// La saisie tapée dans la cellule comme on la tape : un clic, Entrée ouvre l'éditeur sur le
// texte de la cellule, choisi, la frappe le remplace, Entrée la valide ; `s.montré` est le
// texte de la cellule ensuite.
inline void TapeDansLaCellule(Frm_Coefficient_U_Calcul& u, const CelluleU& c, Saisie& s)
{
    const Grille& g = *u.feuille()->grille();
    const int r = c.ligne(g);
    ASSERT_GT(r, 0) << c.bloc.toStdString();
    ClicGrille(u.feuille(), r, c.colonne);
    QTest::keyClick(u.feuille(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(u.éditeur()->isVisible()) << c.bloc.toStdString() << " " << r << ", " << c.colonne;
    s.fin = Qt::Key_Return;
    s.surCellule = true;
    s.lecture = [&g, r, c] { return g.texte(r, c.colonne); };
    s.tapeDans(*u.éditeur());
}

// Le nombre d'une cellule tel que le calcul du bloc le lit.
inline QString LuDansLaCellule(const FeuilleU& f, const CelluleU& c)
{
    const int r = c.ligne(f.grille);
    if (r < 0)
        return QStringLiteral("<bloc absent : %1>").arg(c.bloc);
    return NombreEnTexte(f.valeur(r, c.colonne));
}

// Une couche : son R doit être d / λ tels que la feuille les lit (le calcul s'est fait avec
// eux) ; rien quand c'est le cas.
inline QString RDeLaCouche(const FeuilleU& f, int r)
{
    const double d = f.valeur(r, ColonneU::Épaisseur), lambda = f.valeur(r, ColonneU::Conductivité);
    const QString attendu = FormatMasque(d / lambda, QStringLiteral("#0.000"));
    if (f.texte(r, ColonneU::Résistance) != attendu)
        return QStringLiteral("<R %1 et non d / λ = %2>").arg(f.texte(r, ColonneU::Résistance), attendu);
    return {};
}

// --- Ce que le calcul d'une résistance superficielle et le panneau des lames d'air ont lu ---

// Les nombres qu'une fenêtre a lus en se fermant, gardés sur la fenêtre principale du banc.
inline void NoteLu(Banc& b, const char* quoi, const QString& valeur)
{
    b.f.fenêtre.setProperty(quoi, valeur);
}
inline std::optional<QString> Lu(Banc& b, const char* quoi)
{
    const QVariant v = b.f.fenêtre.property(quoi);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

// Rse d'une face extérieure, comme la fenêtre la calcule : hro = 4 σ (Tm + 273.15)³,
// hr = hro × ε, ha = 4 + 4 v, Rse = 1 / (hr + ha), écrite « 0.000 ».
inline QString RseÀLaMain(double tm, double e, double v)
{
    const double hro = 4 * 5.67e-8 * std::pow(tm + 273.15, 3);
    return FormatMasque(1 / (hro * e + 4 + 4 * v), QStringLiteral("0.000"));
}

// Le nombre que le calcul d'une résistance superficielle a lu pour sa case `quoi` (« Tm »,
// « e », « v »), vérifié par la Rse de la ligne de type du mur dans la feuille `f` ; la valeur
// d'ouverture (0 °C, 0.9, 4 m/s) tant qu'il n'a rien écrit.
inline QString LuParLaRésistance(Banc& b, const char* quoi, const FeuilleU& f)
{
    const std::optional<QString> tm = Lu(b, "Tm"), e = Lu(b, "e"), v = Lu(b, "v");
    if (!tm || !e || !v) {
        const QString ouverture = QString::fromUtf8(quoi);
        return ouverture == u"Tm" ? QStringLiteral("0") : ouverture == u"e" ? QStringLiteral("0.9") : QStringLiteral("4");
    }
    const int r = LigneDuBloc(f.grille, MurBlocsPleins);
    const QString attendue = RseÀLaMain(tm->toDouble(), e->toDouble(), v->toDouble());
    if (f.texte(r, ColonneU::Résistance) != attendue || f.texte(r, ColonneU::RésistanceSuperficielle) != attendue)
        return QStringLiteral("<Rse %1 / %2 et non %3>")
            .arg(f.texte(r, ColonneU::RésistanceSuperficielle), f.texte(r, ColonneU::Résistance), attendue);
    return *Lu(b, quoi);
}

// L'épaisseur de la lame d'air que le panneau a écrite (la ligne qu'il a notée), lue comme le
// calcul la lit dans la feuille `f` ; 0.05 m, ce qu'il écrit à son ouverture, tant qu'il n'a
// rien écrit.
inline QString LuDeLaLame(Banc& b, const FeuilleU& f)
{
    const std::optional<QString> ligne = Lu(b, "lame");
    if (!ligne)
        return QStringLiteral("0.05");
    const int r = ligne->toInt();
    if (!f.texte(r, ColonneU::Composant).startsWith(QStringLiteral("Lame d'air"))
        || f.texte(r, ColonneU::Données) != DonnéesMatériauAir())
        return QStringLiteral("<ligne %1 : « %2 », pas une lame d'air>").arg(r).arg(f.texte(r, ColonneU::Composant));
    return NombreEnTexte(f.valeur(r, ColonneU::Épaisseur));
}

// --- Le catalogue des composants ---

// Le fichier de la plaque de plâtre du catalogue, relu.
inline ValeursComposant PlâtreEnregistré(Banc& b)
{
    return LitComposant(b.f.dossier.lit(QStringLiteral("Composants/") + PlaquePlâtre + QStringLiteral(".txt"))).valeurs;
}

// Dans la couche de plâtre du mur en blocs, les données du matériau (colonne cachée) : la
// masse volumique (une fourchette comptant pour sa moyenne), la capacité thermique, le
// facteur de vapeur, lus comme le calcul du déphasage et la condensation les lisent.
inline QString DonnéeDuPlâtre(const FeuilleU& f, int i)
{
    const int r = LigneDuBloc(f.grille, MurBlocsPleins) + MurBlocs::Plâtre;
    const QString t = f.texte(r, ColonneU::Données).section(QChar(0x00A3), i, i);
    const qsizetype à = t.indexOf(u'à');
    if (à >= 0)
        return NombreEnTexte((ValeurSaisie(t.left(à)) + ValeurSaisie(t.mid(à + 1))) / 2);
    return NombreEnTexte(ValeurSaisie(t));
}

inline std::vector<ChampTapé> ChampsDeLaFeuilleU()
{
    std::vector<ChampTapé> champs;
    using Lecture = std::function<QString(Banc&)>;
    const auto ajoute = [&](const QString& fenêtre, const QString& nom, const QString& virgule, const QString& point,
                            const QString& absurde, bool vide, std::function<void(Banc&, Saisie&)> mène,
                            Lecture calculé, Lecture enregistré) {
        ChampTapé c = ChampTapé::Nommé(fenêtre, nom, virgule, point, absurde);
        c.videPermis = vide;
        c.mène = std::move(mène);
        c.calculé = std::move(calculé);
        c.enregistré = std::move(enregistré);
        champs.push_back(std::move(c));
    };

    // --- Les cellules de la feuille ---
    const QString feuille = QStringLiteral("Feuille des coefficients U");
    const auto cellule = [&](const QString& nom, const CelluleU& c, const QString& virgule, const QString& point,
                             const QString& absurde, bool vide, bool couche) {
        ajoute(
            feuille, nom, virgule, point, absurde, vide,
            [c](Banc& b, Saisie& s) {
                DansLaFeuille(b, [&](Frm_Coefficient_U_Calcul& u) { TapeDansLaCellule(u, c, s); });
            },
            [c, couche](Banc& b) {
                const FeuilleU f = FeuilleCalculée(b);
                if (couche)
                    if (const QString faute = RDeLaCouche(f, c.ligne(f.grille)); !faute.isEmpty())
                        return faute;
                return LuDansLaCellule(f, c);
            },
            [c](Banc& b) { return LuDansLaCellule(BibliothèqueEnregistrée(b), c); });
    };
    // La laine minérale du mur en blocs : 0.1000 m, λ 0.035.
    cellule(QStringLiteral("Épaisseur d (m)"), {MurBlocsPleins, MurBlocs::Laine, ColonneU::Épaisseur},
            QStringLiteral("0,1200"), QStringLiteral("0.1450"), QStringLiteral("-0.12"), true, true);
    cellule(QStringLiteral("Conductivité λ"), {MurBlocsPleins, MurBlocs::Laine, ColonneU::Conductivité},
            QStringLiteral("0,032"), QStringLiteral("0.038"), QStringLiteral("600"), true, true);
    // Le dallage sur terre-plein : l'épaisseur du mur, ligne de formule gardée au dixième de
    // millimètre (« #,##0.0000 »), comme les épaisseurs des couches.
    cellule(QStringLiteral("Epai. mur sup., toutes couches comprises (m)"), {DallageTerrePlein, 3, ColonneU::Épaisseur},
            QStringLiteral("0,3500"), QStringLiteral("0.2000"), QStringLiteral("12"), false, false);
    cellule(QStringLiteral("Conductivité thermique du sol non gelé"),
            {DallageTerrePlein, 4, ColonneU::Épaisseur}, QStringLiteral("1,5"), QStringLiteral("3.5"),
            QStringLiteral("-2"), false, false);
    // La fenêtre PVC : la surface de vitrage, ligne de formule (« #,##0.000 »).
    cellule(QStringLiteral("Surface de vitrage (m²)"), {FenêtrePVC, 3, ColonneU::RésistanceSuperficielle},
            QStringLiteral("0,720"), QStringLiteral("0.760"), QStringLiteral("250"), false, false);

    // Rse du mur en blocs, tapée dans la feuille ouverte par « Bibliothèque générale » du
    // dialogue du mur du haut de la maison : elle va aussi dans la colonne R que le calcul lit.
    const CelluleU rse{MurBlocsPleins, 0, ColonneU::RésistanceSuperficielle};
    ajoute(
        feuille, QStringLiteral("Rse"), QStringLiteral("0,05"), QStringLiteral("0.08"),
        QStringLiteral("4"), false,
        [rse](Banc& b, Saisie& s) {
            b.dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
                TapeDansLaCellule(u, rse, s);
                QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
            };
            b.dialogues.autre = [](QWidget& w) {
                if (auto* coupe = qobject_cast<Frm_Condensation*>(&w)) {
                    coupe->close();
                    return true;
                }
                return false;
            };
            b.dialogues.murs << [](Frm_ParoiExtSelection& d) {
                QTest::mouseClick(d.bibliothèqueGénérale(), Qt::LeftButton);
                QApplication::processEvents();
                QTest::mouseClick(d.valider(), Qt::LeftButton);
            };
            b.f.propriétésDe(500, 0);
            EXPECT_EQ(b.dialogues.mursMenés, 1);
            EXPECT_EQ(b.dialogues.bibliothèquesMenées, 1);
        },
        [rse](Banc& b) {
            // La colonne R, que le calcul lit, est la Rse que la feuille montre.
            const FeuilleU f = FeuilleCalculée(b);
            const int r = rse.ligne(f.grille);
            if (!MêmeNombre(f.texte(r, ColonneU::Résistance), f.texte(r, ColonneU::RésistanceSuperficielle)))
                return QStringLiteral("<R %1, Rse %2>")
                    .arg(f.texte(r, ColonneU::Résistance), f.texte(r, ColonneU::RésistanceSuperficielle));
            return NombreEnTexte(f.valeur(r, ColonneU::Résistance));
        },
        [rse](Banc& b) {
            const FeuilleU f = BibliothèqueEnregistrée(b);
            return NombreEnTexte(f.valeur(rse.ligne(f.grille), ColonneU::Résistance));
        });
    // Écrite au millième, comme les résistances de la feuille.
    champs.back().montréVirgule = QStringLiteral("0.050");
    champs.back().montréPoint = QStringLiteral("0.080");

    // --- Le catalogue des composants ---
    const QString catalogue = QStringLiteral("Catalogue des composants");
    const auto composant = [&](int c, const QString& virgule, const QString& point, const QString& absurde, bool vide,
                               Lecture calculé) {
        QString nom = LégendesComposant().at(c);
        nom.chop(3);
        ajoute(
            catalogue, nom, virgule, point, absurde, vide,
            [c](Banc& b, Saisie& s) {
                DansLaFeuille(
                    b,
                    [](Frm_Coefficient_U_Calcul& u) {
                        const int r = MontreMurBlocsPleins(u);
                        ClicGrille(u.feuille(), r + MurBlocs::Plâtre, ColonneU::Composant);
                        ClicGrille(u.feuille(), r + MurBlocs::Plâtre, ColonneU::Composant, Qt::RightButton);
                        EXPECT_NE(u.catalogue(), nullptr);
                    },
                    [&s, c](QWidget& w) {
                        auto* cat = qobject_cast<Frm_Composants*>(&w);
                        if (!cat)
                            return false;
                        CliqueNœudCatalogue(*cat, PlaquePlâtre);
                        QTest::mouseClick(cat->bouton(1), Qt::LeftButton);
                        EXPECT_EQ(cat->bouton(1)->text(), QStringLiteral("Enregistrer"));
                        // La coupe du mur qui suit la remise du composant s'est refermée : on
                        // revient au catalogue par un clic dans sa case.
                        QApplication::setActiveWindow(cat);
                        s.tapeDans(*qobject_cast<QLineEdit*>(cat->caseValeur(c)));
                        QTest::mouseClick(cat->bouton(1), Qt::LeftButton);
                        EXPECT_EQ(cat->bouton(1)->text(), QStringLiteral("Modifier"));
                        // Le composant enregistré, remis à la couche.
                        CliqueNœudCatalogue(*cat, PlaquePlâtre);
                        QTest::mouseClick(cat->bouton(4), Qt::LeftButton);
                        return true;
                    });
            },
            std::move(calculé), [c](Banc& b) { return PlâtreEnregistré(b)[std::size_t(c - CaseComposant::Références)]; });
    };
    const auto donnée = [](int i) {
        return [i](Banc& b) { return DonnéeDuPlâtre(FeuilleCalculée(b), i); };
    };
    // La plaque de plâtre de 900 kg/m³, λ 0.25, 1000 J/(kg.K), μ 10 et 4.
    composant(CaseComposant::MasseVolumique, QStringLiteral("850,5"), QStringLiteral("700"), QStringLiteral("-12"),
              true, donnée(0));
    composant(CaseComposant::Conductivité, QStringLiteral("0,21"), QStringLiteral("0.325"), QStringLiteral("0"), false,
              [](Banc& b) {
                  const FeuilleU f = FeuilleCalculée(b);
                  const int r = LigneDuBloc(f.grille, MurBlocsPleins) + MurBlocs::Plâtre;
                  if (const QString faute = RDeLaCouche(f, r); !faute.isEmpty())
                      return faute;
                  return NombreEnTexte(f.valeur(r, ColonneU::Conductivité));
              });
    composant(CaseComposant::CapacitéThermique, QStringLiteral("1030,5"), QStringLiteral("840"), QStringLiteral("0"),
              true, donnée(1));
    composant(CaseComposant::FacteurVapeurSec, QStringLiteral("1,5"), QStringLiteral("2.5"), QStringLiteral("0.5"), true,
              donnée(2));
    // Le facteur humide n'est pas remis à la feuille : le programme le lit dans le fichier.
    composant(CaseComposant::FacteurVapeurHumide, QStringLiteral("1,5"), QStringLiteral("2.5"), QStringLiteral("-1"),
              true, [](Banc& b) {
                  return NombreEnTexte(ValeurSaisie(PlâtreEnregistré(b)[ÉlémentComposant::FacteurVapeurHumide]));
              });

    // --- Le calcul d'une résistance superficielle, ouvert sur la Rse du mur en blocs ---
    const QString résistance = QStringLiteral("Résistance superficielle");
    const auto caseRs = [&](const char* quoi, CaseRs c, const QString& nom, const QString& virgule,
                            const QString& point, const QString& absurde) {
        ajoute(
            résistance, nom, virgule, point, absurde, false,
            [c](Banc& b, Saisie& s) {
                DansLaFeuille(
                    b,
                    [](Frm_Coefficient_U_Calcul& u) {
                        const int r = MontreMurBlocsPleins(u);
                        ClicGrille(u.feuille(), r, ColonneU::RésistanceSuperficielle);
                        ClicGrille(u.feuille(), r, ColonneU::RésistanceSuperficielle, Qt::RightButton);
                    },
                    [&b, &s, c](QWidget& w) {
                        auto* rs = qobject_cast<Frm_ResistanceSuperficielle*>(&w);
                        if (!rs)
                            return false;
                        s.tapeDans(*rs->boîte(int(c)));
                        const RésistanceSuperficielle& l = rs->logique();
                        NoteLu(b, "Tm", NombreEnTexte(ValeurSaisie(l.texte(CaseRs::Tm))));
                        NoteLu(b, "e", NombreEnTexte(ValeurSaisie(l.texte(CaseRs::E))));
                        NoteLu(b, "v", NombreEnTexte(ValeurSaisie(l.texte(CaseRs::V))));
                        QTest::mouseClick(rs->boutonValider(), Qt::LeftButton);
                        return true;
                    });
            },
            [quoi](Banc& b) { return LuParLaRésistance(b, quoi, FeuilleCalculée(b)); },
            [quoi](Banc& b) { return LuParLaRésistance(b, quoi, BibliothèqueEnregistrée(b)); });
    };
    caseRs("Tm", CaseRs::Tm, QStringLiteral("Tm, température moyenne (°C)"), QStringLiteral("19,5"),
           QStringLiteral("-7.5"), QStringLiteral("-300"));
    caseRs("e", CaseRs::E, QStringLiteral("ε, émissivité hémisphérique"), QStringLiteral("0,85"),
           QStringLiteral("0.35"), QStringLiteral("1.5"));
    caseRs("v", CaseRs::V, QStringLiteral("v, vitesse du vent (m/s)"), QStringLiteral("2,5"), QStringLiteral("12.5"),
           QStringLiteral("-3"));

    // --- Le panneau des lames d'air, ouvert sur la couche de laine du mur en blocs (un mur,
    // flux horizontal) ---
    ajoute(
        QStringLiteral("Lame d'air"), QStringLiteral("Epaisseur (m)"), QStringLiteral("0,025"),
        QStringLiteral("0.012"), QStringLiteral("0.5"), false,
        [](Banc& b, Saisie& s) {
            DansLaFeuille(
                b,
                [](Frm_Coefficient_U_Calcul& u) {
                    const int r = MontreMurBlocsPleins(u);
                    ClicGrille(u.feuille(), r + MurBlocs::Laine, ColonneU::Composant);
                    ClicGrille(u.feuille(), r + MurBlocs::Laine, ColonneU::Composant, Qt::RightButton);
                },
                [&s](QWidget& w) {
                    auto* cat = qobject_cast<Frm_Composants*>(&w);
                    if (!cat)
                        return false;
                    CliqueNœudCatalogue(*cat, CatalogueComposants::NomLameAir);
                    Frm_LameAirResistance* panneau = cat->panneauLameAir();
                    EXPECT_NE(panneau, nullptr);
                    if (!panneau) {
                        cat->close();
                        return true;
                    }
                    // La coupe du mur qui suit l'écriture de la lame par défaut s'est
                    // refermée : on revient au panneau par un clic dans sa case.
                    QApplication::setActiveWindow(cat);
                    s.tapeDans(*panneau->épaisseur());
                    QTest::mouseClick(panneau->boutonValider(), Qt::LeftButton);
                    return true;
                });
            // La ligne que le panneau a écrite : la couche de laine du mur.
            const FeuilleU& f = b.f.étude.parois.feuilleU;
            NoteLu(b, "lame", QString::number(LigneDuBloc(f.grille, MurBlocsPleins) + MurBlocs::Laine));
        },
        [](Banc& b) { return LuDeLaLame(b, FeuilleCalculée(b)); },
        [](Banc& b) { return LuDeLaLame(b, BibliothèqueEnregistrée(b)); });
    return champs;
}

} // namespace NombresTapés
