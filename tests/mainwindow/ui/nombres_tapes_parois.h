#pragma once
// Les nombres des parois et des baies :
//
// - le dialogue de la cloison de la maison (« Identification de la paroi »), ouvert par un
//   clic sur la cloison puis « Propriétés » : les trois hauteurs sous plafond et Tau, la
//   boîte tapée puis « Valider ». Le nombre calculé est celui que le calcul des pertes et
//   l'élévation lisent dans la partie enregistrée de la cloison (son nombre de tête, le
//   point pour décimale) ; le nombre enregistré, celui du dessin relu ;
// - la saisie des dimensions d'une baie, ouverte dans la feuille des coefficients U (bouton
//   « Bibliothèque générale des parois ») par la nature « Fen. Porte et Porte-fen. » choisie
//   pour un nouveau bloc, après une première baie saisie de la même façon : la case tapée,
//   puis « Valider » (la case de fermeture après un refus) et « OK » de la feuille. Le
//   nombre calculé est celui que le bloc de la dernière baie saisie tient pour les calculs
//   de la feuille et des pertes (les dimensions hors tout de son libellé, sa géométrie ; la
//   largeur des dormants et la hauteur de l'appui tirées des largeur et hauteur vitrées
//   qu'elles ont données) ; le nombre enregistré, le même bloc relu dans la bibliothèque ;
// - les bibliothèques des vitrages et des menuiseries, ouvertes par le bouton droit sur
//   la ligne Ug ou Uf de la fenêtre PVC livrée : une cellule d'un vitrage ou d'une
//   menuiserie livrés atteinte au clavier (F2), tapée, la ligne choisie d'un clic quand la
//   valeur est acceptée, puis « Valider ». Le nombre calculé est la valeur que le choix de
//   la ligne écrit dans la feuille (la cellule du fichier passée par la calculatrice) ; le
//   nombre enregistré, la cellule du fichier ;
// - la bibliothèque des ponts thermiques, ouverte par le bouton droit sur la grille des
//   ponts du dialogue de la cloison : les données de la table Th-U de la dalle pleine,
//   puis « Valider » (la case de fermeture après un refus). Le nombre calculé est celui
//   avec lequel ψ est cherché : celui du pont retenu dans la liste des ponts choisis, ou
//   celui de la table quand aucun n'est retenu ; le nombre enregistré, le même dans la
//   liste des ponts choisis que le programme garde, qu'aucun fichier ne porte.

#include "nombres_tapes_essai.h"
#include "ponts_essai.h"

#include "core/calcul_expression.h"
#include "core/cp1252.h"
#include "core/enregistrement_paroi.h"
#include "core/fichier_texte.h"
#include "core/nombres.h"
#include "identification/ui/dialogue_paroi.h"
#include "openings/bibliotheque_pieces.h"
#include "openings/geometrie_baie.h"
#include "openings/table_pont.h"
#include "openings/ui/frm_fenetres_saisies.h"
#include "openings/ui/frm_ponts_thermiques.h"
#include "openings/ui/frm_uvitrages_1.h"
#include "walls/bibliotheque_parois.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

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
        ChampTapé c = ChampTapé::Nommé(QStringLiteral("Dialogue des parois"), nom, virgule, point, absurde);
        c.mène = dans(std::move(boîte));
        c.calculé = lu.first;
        c.enregistré = lu.second;
        champs.push_back(std::move(c));
    };
    // Les hauteurs au masque « #0.00 » : les nombres tapés ont leurs deux décimales.
    ajoute(QStringLiteral("Hauteur sous plafond (m) en XY1"), QStringLiteral("2,75"), QStringLiteral("2.75"),
           QStringLiteral("0"), [](Frm_ParoiExtSelection& d) { return d.hauteur(0); },
           champ([](const PartieParoi& p) { return p.hauteurDébut; }));
    // Une hauteur n'est jamais nulle : « -0 » est refusé comme 0 ; des chiffres d'une autre
    // écriture sont refusés, jamais écartés en silence.
    champs.back().refusésAussi = {{QStringLiteral("-0"), QStringLiteral("0 m n'est pas une valeur possible.")},
                                  {QStringLiteral("\u0663"), QStringLiteral("« \u0663 » n'est pas un nombre.")}};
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

// --- Saisie des dimensions d'une baie -----------------------------------------------------

// La première baie saisie : une fenêtre d'un vantail de 1.00 × 2.15 m, coffre de 0.25 m,
// allège de 0.40 m et imposte de 0.30 m vitrées, dormants de 0.07 m, appui de 0.10 m (ses
// coefficients gardés servent à chaque baie suivante, allège et imposte comprises).
inline const QStringList BaieDeBase = {QStringLiteral("1"),    QStringLiteral("1.00"), QStringLiteral("2.15"),
                                       QStringLiteral("0.25"), QStringLiteral("0.40"), QStringLiteral("0.30"),
                                       QStringLiteral("0.07"), QStringLiteral("0.10")};
// Le rang de la surface d'ouvrant après les huit cases.
inline constexpr int CaseOuvrant = SaisieBaie::Nombre;

// Les coefficients de la dernière fenêtre calculée que le programme garde
// (« TamponMenuiserie.txt ») : la case « Caractéristiques enregistrées » de la saisie les
// donne à chaque nouvelle baie, qui se calcule alors entière et laisse fermer la feuille par
// « OK ». Ceux de la fenêtre PVC livrée, avec un volet et un coffre.
inline void GardeLesCoefficientsDUneFenêtre(Banc& b)
{
    ÉcritureSéquentielle é;
    for (const char* t : {"A7", "0.30", "0.50", "Coefficient des profils de menuiserie PVC (Uf) :", "", "", "1.80",
                          "VitrageCoef;1.10", "TL;0.80", "VitrageCoef1;0.06", "PanneauCoef;1.10", "PanneauLin;0.06",
                          "AllègeCoef;1.10", "AllègeLin;0.06", "VoletR;0.15", "Coffre;1.50"})
        é.ligneTexte(QString::fromUtf8(t));
    b.f.dossier.écritOctets(QStringLiteral("TamponMenuiserie.txt"), é.octets());
}

// La feuille ouverte par son bouton, une baie posée, sa saisie menée par `geste`, puis
// « OK » (la bibliothèque enregistrée). Une saisie ou une feuille qui ne se ferment pas
// sont un échec de l'essai, et fermées pour qu'il ne boucle pas. Une saisie fermée sans être
// validée (après un refus) laisse le bloc posé sans U : « OK » dit qu'il n'entre pas dans la
// bibliothèque ; ce message, vérifié ici, n'est pas de ceux de la saisie essayée.
inline void SaisitUneBaie(Banc& b, const std::function<void(Frm_FenetresSaisies&)>& geste)
{
    int saisies = 0;
    b.dialogues.bibliothèque = [&b](Frm_Coefficient_U_Calcul& u) {
        PoseUneBaie(u);
        const QList<MessageMontré> avant = b.f.messages.montrés();
        QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
        if (u.isVisible()) {
            ADD_FAILURE() << "la feuille reste ouverte : " << b.f.messages.textes().join(u'\n').toStdString();
            u.hide();
        }
        const QList<MessageMontré> après = b.f.messages.montrés();
        if (après.size() == avant.size() + 1
            && après.last().texte.startsWith(QStringLiteral("La paroi « Fen. Porte et Porte-fen. » n'a pas son "
                                                            "coefficient U calculé : elle n'est pas mise dans la "
                                                            "bibliothèque générale"))) {
            EXPECT_FALSE(avant.isEmpty()) << "une baie validée a son U";
            b.f.messages.vide();
            for (const MessageMontré& m : avant)
                b.f.messages.affiche(m.texte, m.boutons, m.icône, m.titre);
        }
    };
    b.dialogues.autre = [&geste, &saisies](QWidget& w) {
        auto* e = qobject_cast<Frm_FenetresSaisies*>(&w);
        if (!e)
            return false;
        ++saisies;
        geste(*e);
        if (e->isVisible()) {
            ADD_FAILURE() << "la saisie de la baie reste ouverte";
            e->reject();
        }
        return true;
    };
    b.f.fenêtre.boutonBibliothèqueParois()->click();
    QApplication::processEvents();
    b.dialogues.bibliothèque = {};
    b.dialogues.autre = {};
    EXPECT_EQ(saisies, 1);
}

// Le nombre que tient pour les calculs le dernier bloc de baie saisi (désignation « FE. … »)
// de la feuille ; rien sans bloc saisi.
inline QString LuDeLaBaie(const Grille& g, int i)
{
    int R = -1;
    for (int r = g.lignes() - 1; r >= FeuilleU::LignesFixes && R < 0; --r)
        if (g.texte(r, ColonneU::Paroi).startsWith(QStringLiteral("FE. ")))
            R = r;
    if (R < 0)
        return {};
    // Les dimensions hors tout comme le recueil des parois les lit dans le libellé.
    const QString libellé = g.texte(R + 1, ColonneU::Composant);
    const qsizetype début = libellé.indexOf(QStringLiteral("hors tout")) + 14;
    const double L = ValeurNumérique(libellé.mid(début));
    const double H = ValeurNumérique(libellé.mid(libellé.indexOf(u'H', début) + 2));
    // La géométrie « Vrai$N$Hc$Ha$Hi$… », la largeur et la hauteur vitrées.
    const QStringList d = g.texte(R + 5, ColonneU::Cachée).split(u'$');
    const double N = ValeurNumérique(d.value(1)), Hc = ValeurNumérique(d.value(2));
    const double Ha = ValeurNumérique(d.value(3)), Hi = ValeurNumérique(d.value(4));
    const double Wg = ValeurNumérique(g.texte(R + 2, ColonneU::Cachée));
    const double Hv = ValeurNumérique(g.texte(R + 3, ColonneU::Cachée));
    // Wg = L − 2e − 1.5e(N − 1) ; Hv = H − Hc − n·e − Hs (allège et imposte vitrées).
    const double e = (L - Wg) / (2 + 1.5 * (N - 1));
    const int n = 1 + (Ha > 0) + (Hi > 0);
    const double Hs = H - Hc - n * e - Hv;
    const double valeurs[] = {N, L, H, Hc, Ha, Hi, e, Hs, ValeurNumérique(g.texte(R + 4, ColonneU::Cachée))};
    return NombreEnTexte(std::round(valeurs[i] * 1e9) / 1e9);
}

inline std::vector<ChampTapé> ChampsDeLaSaisieDesBaies()
{
    std::vector<ChampTapé> champs;
    const auto ajoute = [&](int i, const QString& nom, const QString& virgule, const QString& point,
                            const QString& absurde) {
        ChampTapé c = ChampTapé::Nommé(QStringLiteral("Saisie des baies"), nom, virgule, point, absurde);
        // Une première baie saisie et validée : la saisie suivante s'ouvre sur elle.
        c.prépare = [](Banc& b) {
            GardeLesCoefficientsDUneFenêtre(b);
            SaisitUneBaie(b, [](Frm_FenetresSaisies& e) {
                for (int k = 0; k < SaisieBaie::Nombre; ++k) {
                    Tape(e.caseSaisie(k), BaieDeBase[k]);
                    QTest::keyClick(e.caseSaisie(k), Qt::Key_Tab);
                }
                e.genre(0)->click();
                e.valider()->click();
            });
            EXPECT_TRUE(b.f.messages.textes().isEmpty()) << b.f.messages.textes().join(u'\n').toStdString();
            b.f.messages.vide();
        };
        c.mène = [i](Banc& b, Saisie& s) {
            SaisitUneBaie(b, [&b, &s, i](Frm_FenetresSaisies& e) {
                EXPECT_EQ(e.caseSaisie(SaisieBaie::Largeur)->text(), BaieDeBase[SaisieBaie::Largeur]);
                e.genre(0)->click();
                s.tapeDans(i == CaseOuvrant ? *e.ouvrant() : *e.caseSaisie(i));
                if (b.f.messages.montrés().isEmpty())
                    e.valider()->click();
                else
                    e.close();
            });
        };
        c.calculé = [i](Banc& b) {
            Frm_Coefficient_U_Calcul* u = b.f.fenêtre.fenêtreFeuilleU();
            return u ? LuDeLaBaie(*u->feuille()->grille(), i) : QString();
        };
        c.enregistré = [i](Banc& b) {
            FeuilleU relue;
            MessagesMuets muets;
            if (!LitBibliothèqueParois(relue, b.f.dossier.chemin(NomBibliothèqueParois), muets))
                return QStringLiteral("<bibliothèque illisible>");
            return LuDeLaBaie(relue.grille, i);
        };
        champs.push_back(std::move(c));
    };
    ajoute(SaisieBaie::Vantaux, QStringLiteral("Nombre de vantaux"), QStringLiteral("2"), QStringLiteral("3"),
           QStringLiteral("0"));
    ajoute(SaisieBaie::Largeur, QStringLiteral("Largeur de la baie, hors tout (m)"), QStringLiteral("1,20"),
           QStringLiteral("1.40"), QStringLiteral("0"));
    ajoute(SaisieBaie::Hauteur, QStringLiteral("Hauteur de la baie, hors tout (m)"), QStringLiteral("1,85"),
           QStringLiteral("2.35"), QStringLiteral("-1.25"));
    ajoute(SaisieBaie::Coffre, QStringLiteral("Hauteur coffre volet roulant intégré (m)"), QStringLiteral("0,20"),
           QStringLiteral("0.30"), QStringLiteral("5"));
    ajoute(SaisieBaie::Allège, QStringLiteral("Hauteur d'allège intégrée (m)"), QStringLiteral("0,35"),
           QStringLiteral("0.45"), QStringLiteral("-0.40"));
    ajoute(SaisieBaie::Imposte, QStringLiteral("Hauteur d'imposte intégrée (m)"), QStringLiteral("0,25"),
           QStringLiteral("0.20"), QStringLiteral("12"));
    ajoute(SaisieBaie::Dormants, QStringLiteral("Largeur des dormants (m)"), QStringLiteral("0,075"),
           QStringLiteral("0.065"), QStringLiteral("0"));
    ajoute(SaisieBaie::Appui, QStringLiteral("Hauteur de l'appui (m)"), QStringLiteral("0,12"), QStringLiteral("0.08"),
           QStringLiteral("2"));
    ajoute(CaseOuvrant, QStringLiteral("Surface totale d'ouvrant (m²)"), QStringLiteral("0,75"),
           QStringLiteral("0.65"), QStringLiteral("-1"));
    // La case accepte un calcul : des espaces autour de ses opérateurs n'y changent rien ;
    // des chiffres qu'une espace sépare ne sont pas pris pour un nombre ni pour un calcul.
    champs.back().aussi = {{QStringLiteral("0,5 + 2 * 0,12"), QStringLiteral("0.74")}};
    champs.back().refusésAussi = {{QStringLiteral("0,5 + 2 5"), QStringLiteral("groupes de trois chiffres")}};
    return champs;
}

// --- Bibliothèques des vitrages et des menuiseries ------------------------------------------

inline const QString FenêtrePVCLivrée = QStringLiteral(
    "Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage 4/16/4 argon faible émissivité, "
    "intercalaire métallique");

// La cellule d'une ligne livrée d'une bibliothèque de parties de fenêtre, lue dans son
// fichier : telle qu'écrite, ou passée par la calculatrice comme le choix de la ligne la
// passe. Rien sans la ligne ou pour une cellule vide.
inline QString CelluleDePièce(Banc& b, GenrePièce genre, const QString& désignation, int colonne, bool calculée)
{
    const QString fichier = NomFichierPièces(genre).mid(1);
    for (const QStringList& l : LitBibliothèquePièces(b.f.dossier.chemin(fichier), genre)) {
        if (l.value(0) != désignation)
            continue;
        const QString cellule = l.value(colonne);
        if (!calculée || cellule.trimmed().isEmpty())
            return cellule;
        MessagesMuets muets;
        const std::optional<QString> r = CalculExpression(cellule, muets);
        const std::optional<double> v = r ? NombreDuCalcul(*r) : std::nullopt;
        return v ? NombreEnTexte(*v) : QStringLiteral("<« %1 » ne se calcule pas>").arg(cellule);
    }
    return QStringLiteral("<pas de ligne « %1 »>").arg(désignation);
}

inline std::vector<ChampTapé> ChampsDesPartiesDeFenêtre()
{
    std::vector<ChampTapé> champs;
    const QString vitrage = QStringLiteral(
        "Double vitrage 4/16/4 argon, une face faible émissivité e <= 0.05 (g et TL à vérifier)");
    const QString menuiserie = QStringLiteral("Menuiserie PVC à trois chambres creuses");
    // `ligneBloc` : la ligne de la fenêtre PVC (décalage depuis sa ligne de type) dont le
    // bouton droit ouvre la bibliothèque ; `feuille` : la cellule de la feuille que le choix
    // de la ligne écrit (décalage, colonne), vérifiée après le choix.
    const auto ajoute = [&](GenrePièce genre, const QString& désignation, int colonne, int ligneBloc,
                            std::optional<std::pair<int, int>> feuille, const QString& nom, const QString& virgule,
                            const QString& point, const QString& absurde) {
        const QString fenêtre = genre == GenrePièce::Vitrages ? QStringLiteral("Bibliothèque des vitrages")
                                                               : QStringLiteral("Bibliothèque des menuiseries");
        ChampTapé c = ChampTapé::Nommé(fenêtre, nom, virgule, point, absurde);
        c.videPermis = true;
        c.mène = [=](Banc& b, Saisie& s) {
            bool choisie = false;
            QString écrit;
            b.dialogues.autre = [&](QWidget& w) {
                auto* p = qobject_cast<Frm_UVitrages_1*>(&w);
                if (!p)
                    return false;
                QTableWidget* t = p->grille();
                int r = -1;
                for (int l = 0; l < t->rowCount() && r < 0; ++l)
                    if (t->item(l, 0) && t->item(l, 0)->text() == désignation)
                        r = l;
                EXPECT_GE(r, 0) << désignation.toStdString();
                if (r >= 0) {
                    // La cellule atteinte au clavier, puis F2 : la cellule s'édite.
                    t->setFocus();
                    t->setCurrentCell(r, colonne);
                    QTest::keyClick(t, Qt::Key_F2);
                    auto* éditeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    EXPECT_NE(éditeur, nullptr);
                    if (éditeur) {
                        Tape(éditeur, s.texte);
                        QTest::keyClick(éditeur, s.fin);
                        QApplication::processEvents();
                    }
                    s.montré = t->item(r, colonne)->text();
                    s.auFocus = t->currentRow() == r && t->currentColumn() == colonne
                                && (QApplication::focusWidget() == t || t->isAncestorOf(QApplication::focusWidget()));
                    // Refusée, la cellule reste courante : la frappe qui suit l'édite de
                    // nouveau et remplace sa valeur.
                    if (!s.puis.isEmpty() && s.auFocus) {
                        Saisie::Frappe(*t, s.puis);
                        QTest::keyClick(QApplication::focusWidget(), s.fin);
                        QApplication::processEvents();
                        s.montréPuis = t->item(r, colonne)->text();
                        s.puisTapé = true;
                    }
                    // Acceptée, la ligne est choisie pour la fenêtre d'un clic.
                    if (b.f.messages.montrés().isEmpty()) {
                        t->scrollToItem(t->item(r, 0));
                        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(r, 0)).center());
                        choisie = true;
                    }
                }
                p->valider()->click();
                return true;
            };
            b.dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
                const int R = LigneDuBloc(*u.feuille()->grille(), FenêtrePVCLivrée);
                EXPECT_GT(R, 0);
                if (R > 0) {
                    ClicGrille(u.feuille(), R + ligneBloc, ColonneU::RésistanceSuperficielle);
                    ClicGrille(u.feuille(), R + ligneBloc, ColonneU::RésistanceSuperficielle, Qt::RightButton);
                    if (feuille)
                        écrit = u.feuille()->grille()->texte(R + feuille->first, feuille->second);
                }
                ValideLaFeuille(u);
            };
            b.f.fenêtre.boutonBibliothèqueParois()->click();
            QApplication::processEvents();
            b.dialogues.bibliothèque = {};
            b.dialogues.autre = {};
            // La valeur choisie est celle que la fenêtre garde dans son bloc.
            if (choisie && feuille) {
                EXPECT_TRUE(MêmeNombre(écrit, SaisieNormalisée(s.texte))) << écrit.toStdString();
            }
        };
        c.calculé = [=](Banc& b) { return CelluleDePièce(b, genre, désignation, colonne, true); };
        c.enregistré = [=](Banc& b) { return CelluleDePièce(b, genre, désignation, colonne, false); };
        champs.push_back(std::move(c));
    };
    ajoute(GenrePièce::Vitrages, vitrage, 3, 2, std::pair{2, int(ColonneU::RésistanceSuperficielle)},
           QStringLiteral("Ug"), QStringLiteral("1,15"), QStringLiteral("1.25"), QStringLiteral("0"));
    ajoute(GenrePièce::Vitrages, vitrage, 2, 2, std::pair{0, int(ColonneU::FacteurSolaire)}, QStringLiteral("FS"),
           QStringLiteral("0,55"), QStringLiteral("0.45"), QStringLiteral("1.5"));
    ajoute(GenrePièce::Vitrages, vitrage, 4, 2, std::pair{2, int(ColonneU::Données)}, QStringLiteral("TL"),
           QStringLiteral("0,75"), QStringLiteral("0.65"), QStringLiteral("-0.1"));
    ajoute(GenrePièce::Vitrages, vitrage, 1, 2, std::nullopt, QStringLiteral("Epaisseur (m)"), QStringLiteral("0,028"),
           QStringLiteral("0.032"), QStringLiteral("0"));
    ajoute(GenrePièce::Menuiseries, menuiserie, 1, 0, std::pair{0, int(ColonneU::RésistanceSuperficielle)},
           QStringLiteral("Uf"), QStringLiteral("1,85"), QStringLiteral("1.95"), QStringLiteral("-1"));
    return champs;
}

// --- Bibliothèque des ponts thermiques -----------------------------------------------------

inline const QString PontThU = QStringLiteral("PI Th-U dalle pleine, mur en béton plein, sans chape flottante");

// La donnée i (0 : em, 1 : ep) d'un pont retenu, dans sa description de la liste des ponts
// choisis (« <référence> : em = <z> ; ep =  : <e> ») ; rien pour un autre pont.
inline std::optional<QString> DonnéeDuPontRetenu(const QString& description, int i)
{
    if (!description.startsWith(PontThU + QStringLiteral(" : ")))
        return std::nullopt;
    const QString valeur = i == 0 ? description.mid(description.indexOf(u'=') + 1)
                                  : description.mid(description.lastIndexOf(QStringLiteral(" : ")) + 3);
    return NombreEnTexte(ValeurNumérique(valeur));
}

// La donnée i de la table, telle que la bibliothèque la montre et cherche ψ avec elle
// quand on l'ouvre.
inline QString DonnéeDeLaTable(Banc& b, int i)
{
    TablePont t;
    if (!LitTablePont(b.f.dossier.chemin(QStringLiteral("Ponts Thermiques/Isolation par l'intérieur/Plancher "
                                                        "intermédiaire/Mur/Th-U 2001/")
                                         + PontThU + QStringLiteral(".txt")),
                      t))
        return QStringLiteral("<table illisible>");
    return NombreEnTexte(ValeurNumérique(t.données[std::size_t(i)]));
}

// La donnée avec laquelle ψ est cherché : celle du pont retenu dans la liste des ponts
// choisis de l'étude, ou celle de la table quand aucun n'est retenu.
inline QString DonnéeDuPont(Banc& b, int i)
{
    const Grille& g = b.f.étude.ouvertures.FeuillePontsChoisis;
    for (int l = 0; l < g.lignes(); ++l)
        if (const auto d = DonnéeDuPontRetenu(g.texte(l, 1), i))
            return *d;
    return DonnéeDeLaTable(b, i);
}

inline std::vector<ChampTapé> ChampsDesPontsThermiques()
{
    std::vector<ChampTapé> champs;
    const auto ajoute = [&](int i, const QString& nom, const QString& virgule, const QString& point,
                            const QString& absurde) {
        ChampTapé c =
            ChampTapé::Nommé(QStringLiteral("Bibliothèque des ponts thermiques"), nom, virgule, point, absurde);
        c.mène = [i](Banc& b, Saisie& s) {
            b.dialogues.autre = [&b, &s, i](QWidget& w) {
                auto* p = qobject_cast<Frm_PontsThermiques*>(&w);
                if (!p)
                    return false;
                QTreeWidgetItem* mur = DéplieJusquAuMur(*p);
                Déplie(p->arbreVue(), mur);
                QTreeWidgetItem* méthode = Enfant(mur, QStringLiteral("Th-U 2001"));
                Déplie(p->arbreVue(), méthode);
                Clique(p->arbreVue(), Enfant(méthode, PontThU));
                EXPECT_EQ(p->nom(4)->text(), PontThU);
                s.tapeDans(*p->donnée(i));
                if (b.f.messages.montrés().isEmpty())
                    QTest::mouseClick(p->bouton(0), Qt::LeftButton);
                else
                    p->close();
                return true;
            };
            b.dialogues.murs << [](Frm_ParoiExtSelection& d) {
                ClicDroit(d.grillePonts(), 1);
                QTest::mouseClick(d.valider(), Qt::LeftButton);
            };
            b.f.propriétésDe(SurLaCloison.x(), SurLaCloison.y());
            b.dialogues.autre = {};
        };
        c.calculé = [i](Banc& b) { return DonnéeDuPont(b, i); };
        // Aucun fichier ne garde la liste des ponts choisis (ni le dessin ni sa sauvegarde
        // automatique, un dessin comme lui) : ce que le programme garde est celle de l'étude.
        c.enregistré = [i](Banc& b) { return DonnéeDuPont(b, i); };
        champs.push_back(std::move(c));
    };
    // « 20,5 » lu 20 prenait la ligne de 15 à 20 cm (ψ 0.99 au lieu de 0.97).
    ajoute(0, QStringLiteral("em"), QStringLiteral("20,5"), QStringLiteral("22.5"), QStringLiteral("-5"));
    ajoute(1, QStringLiteral("ep"), QStringLiteral("17,5"), QStringLiteral("22.5"), QStringLiteral("20000"));
    return champs;
}

} // namespace NombresTapés
