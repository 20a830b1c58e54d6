#pragma once
// Les nombres des fenêtres de réglage, chacune atteinte depuis la fenêtre principale comme
// on l'atteint :
// - « Paramétrage » : les distances d'installation des tubes, les valeurs par défaut et la
//   colonne « °C » de la liste des locaux, puis « Valider » ;
// - la boussole de la barre d'outils : la rose des vents, « Masques lointains », une hauteur
//   de masque, puis la case de fermeture ;
// - « Plancher chauffant » coché, le « + » du dialogue du séjour : la fenêtre des types de
//   plancher, l'épaisseur d'une couche et la conductivité d'un matériau du recueil, puis
//   « Valider les planchers sélectionnés » ;
// - une image de fond importée, « Mise aux dimensions du fond de plan. » : la dimension
//   adaptée à deux clics qui mesurent 4.00 m, puis « Terminer ».
//
// Le nombre calculé est celui que lit le programme (les valeurs par défaut qu'une pièce
// nouvelle prend, les distances relues par « Paramétrage », la température qu'une pièce
// prend de son type, la hauteur que trace le diagramme, la couche que relit le calcul, la
// taille de l'image) ; le nombre enregistré, celui du fichier écrit (« ParamétrageDépers.txt »,
// « LocauxListe.txt », le dessin, le fichier du plancher), relu.

#include "nombres_tapes_essai.h"
#include "nombres_tapes_pieces.h"

#include "core/demande.h"
#include "core/nombres.h"
#include "core/parametrage.h"
#include "core/ui/vue_grille.h"
#include "editor/ui/frm_dessin_echelle.h"
#include "floorheating/bibliotheque_planchers.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/fichier_revetement.h"
#include "floorheating/resistances_plancher.h"
#include "mainwindow/commandes_dessin.h"
#include "mainwindow/fichiers_reglages.h"
#include "mainwindow/reglages.h"
#include "mainwindow/ui/frm_parametrage.h"
#include "mainwindow/ui/lecture_image_qt.h"
#include "sunpath/masques_lointains.h"
#include "sunpath/ui/frm_rose_des_vents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QTabWidget>
#include <QTreeWidget>

namespace NombresTapés {

// « Paramétrage » de la fenêtre principale : le geste dans la fenêtre de paramétrage, puis
// « Valider ».
inline void DansLeParamétrage(Banc& b, const std::function<void(Frm_Parametrage&)>& geste)
{
    int menées = 0;
    b.dialogues.autre = [&](QWidget& w) {
        auto* p = qobject_cast<Frm_Parametrage*>(&w);
        if (!p)
            return false;
        ++menées;
        geste(*p);
        QTest::mouseClick(p->boutonValider(), Qt::LeftButton);
        if (p->isVisible()) {
            ADD_FAILURE() << "« Valider » a laissé le paramétrage ouvert";
            p->QDialog::done(QDialog::Rejected);
        }
        return true;
    };
    QPushButton* paramétrage = b.f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command3"));
    ASSERT_NE(paramétrage, nullptr);
    QTest::mouseClick(paramétrage, Qt::LeftButton);
    QApplication::processEvents();
    b.dialogues.autre = {};
    EXPECT_EQ(menées, 1);
}

// La ligne de la liste des locaux qui porte ce nom ; -1 sans elle.
inline int LigneDuLocal(const Grille& locaux, const QString& nom)
{
    for (int l = 1; l < locaux.lignes(); ++l)
        if (locaux.texte(l, 0) == nom)
            return l;
    return -1;
}

// La température du type « nom » dans « LocauxListe.txt » relu.
inline QString TempératureEnregistrée(const QString& nom)
{
    const QStringList textes = LitTextesFichier(FichiersRéglages::LocauxListe).value_or(QStringList());
    for (qsizetype i = 2; i + 1 < textes.size(); i += 2)
        if (textes.at(i) == nom)
            return textes.at(i + 1);
    return QStringLiteral("<absent>");
}

// Le séjour rouvert, son type « Séjour » choisi dans la liste des types de locaux, puis
// « Valider » : la température que la pièce prend du type, telle que le calcul la lit.
inline QString TempératureDuTypeSéjour(Banc& b)
{
    b.dialogues.pièce = [](Frm_PiecesIdentification& p) { Choisit(p.nom(), QStringLiteral("Séjour")); };
    b.f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
    b.dialogues.pièce = {};
    return LuDuSéjour(b.f.étude, [](const EnregistrementPièce& e) { return e.température; });
}

// --- Masques lointains ------------------------------------------------------------------

// La ligne de l'azimut 0° (Sud).
inline constexpr int LigneSud = 37;

// La boussole de la barre d'outils : la rose des vents, « Masques lointains », le geste
// dans la rose, puis sa case de fermeture.
inline void DansLesMasquesLointains(Banc& b, const std::function<void(Frm_RoseDesVents&)>& geste)
{
    auto* rose = b.f.fenêtre.findChild<Frm_RoseDesVents*>();
    ASSERT_NE(rose, nullptr);
    int menées = 0;
    b.dialogues.autre = [&](QWidget& w) {
        if (&w != rose)
            return false;
        ++menées;
        QApplication::setActiveWindow(rose);
        QTest::mouseClick(rose->boutonMasques(), Qt::LeftButton);
        geste(*rose);
        rose->close();
        return true;
    };
    b.f.fenêtre.boutonBarre(BoutonBarre::Boussole)->click();
    QApplication::processEvents();
    b.dialogues.autre = {};
    EXPECT_EQ(menées, 1);
}

// --- Types de plancher ------------------------------------------------------------------

inline const QString PlancherCarrelage = QStringLiteral("Carrelage 10 - chape 50 - PSE 30");
// La couche 1 au-dessus de l'axe des tubes : la chape ciment de 0.050 m.
inline constexpr int LigneChape = 8;

// Le fichier du plancher, relu par le programme dans une feuille des couches.
inline Grille CouchesDuCarrelage()
{
    Grille f;
    DisposeFeuilleCouchesPlancher(f);
    const std::optional<QString> chemin =
        BibliothèquePlanchers::Chemin(BibliothèquePlanchers::dossier(),
                                      {QStringLiteral("Intermédiaire entre locaux chauffés"), QStringLiteral("Carrelage"),
                                       PlancherCarrelage + QStringLiteral(".txt")});
    QFile fichier(chemin.value_or(QString()));
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << chemin.value_or(QString()).toStdString();
    PoseLignesCouches(f, LitFichierRevêtement(fichier.readAll()));
    return f;
}

// Sous « Plancher chauffant », le « + » du dialogue du séjour : la fenêtre des types de
// plancher, le carrelage coché puis cliqué dans l'arbre, le geste, puis « Valider les
// planchers sélectionnés » ; le carrelage est choisi pour le séjour, dont le dialogue est
// validé.
inline void DansLesTypesDePlancher(Banc& b, const std::function<void(Frm_CalculsPlancher&)>& geste)
{
    QCheckBox* plancher = b.f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancher, nullptr);
    if (!plancher->isChecked())
        QTest::mouseClick(plancher, Qt::LeftButton);
    b.dialogues.planchers = [&geste](Frm_CalculsPlancher& w) {
        const QList<QTreeWidgetItem*> trouvés =
            w.arbre()->findItems(PlancherCarrelage, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(trouvés.size(), 1);
        QTreeWidgetItem* item = trouvés.first();
        item->setCheckState(0, Qt::Checked);
        w.arbre()->scrollToItem(item);
        const QRect r = w.arbre()->visualItemRect(item);
        QTest::mouseClick(w.arbre()->viewport(), Qt::LeftButton, {}, r.center() + QPoint(r.width() / 4, 0));
        geste(w);
        QTest::mouseClick(w.boutonValider(), Qt::LeftButton);
    };
    b.dialogues.pièce = [](Frm_PiecesIdentification& p) {
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(p.typePlancher(), PlancherCarrelage);
    };
    b.f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
    b.dialogues.pièce = {};
    b.dialogues.planchers = {};
    EXPECT_EQ(b.dialogues.planchersMenés, 1);
}

// Un clic sur une case d'une grille de la fenêtre des types de plancher.
inline void CliqueCasePlancher(Frm_CalculsPlancher& w, GrillePlancher g, int ligne, int colonne)
{
    VueGrille* v = w.vue(g);
    v->montreCellule(ligne, colonne);
    v->rafraîchit();
    QTest::mouseClick(v, Qt::LeftButton, {}, v->rectangleCellule(ligne, colonne).center());
}

// --- Mise aux dimensions de l'image de fond ---------------------------------------------

// L'image de 320 × 200 pixels, importée au zoom 3 : 1600 unités de large.
inline constexpr int LargeurImportée = 1600;
inline constexpr double Mesurée = 4.0;

// La dimension adaptée avec laquelle l'image a été mise à l'échelle : la mesure (4.00 m)
// fois le rapport de sa largeur à celle de l'import ; rien sans image, ni tant qu'elle n'a
// pas changé.
inline QString DimensionAdaptée(const ModèlePlan& plan)
{
    if (plan.CheminImageFond.isEmpty() || plan.ImageFondLargeur == LargeurImportée)
        return QString();
    return NombreEnTexte(Mesurée * plan.ImageFondLargeur / LargeurImportée);
}

inline std::vector<ChampTapé> ChampsDesRéglages()
{
    std::vector<ChampTapé> champs;
    const auto ajoute = [&](const QString& fenêtre, const QString& nom, const QString& virgule, const QString& point,
                            const QString& absurde, bool videPermis, std::function<void(Banc&, Saisie&)> mène,
                            std::function<QString(Banc&)> calculé, std::function<QString(Banc&)> enregistré) {
        ChampTapé c = ChampTapé::Nommé(fenêtre, nom, virgule, point, absurde);
        c.videPermis = videPermis;
        c.mène = std::move(mène);
        c.calculé = std::move(calculé);
        c.enregistré = std::move(enregistré);
        champs.push_back(std::move(c));
    };

    // Paramétrage : les distances d'installation, que « Paramétrage » relit en rendant la
    // main et que le dessin enregistre.
    const QString paramétrage = QStringLiteral("Paramétrage");
    const struct {
        int i;
        QString nom, virgule, point, absurde;
        double ValeursCommunes::*lue;
        double facteur;
    } distances[] = {
        {0, QStringLiteral("Distance d'une paroi extérieure (m)"), QStringLiteral("0,35"), QStringLiteral("0.25"),
         QStringLiteral("-1"), &ValeursCommunes::DistanceParoiExt, 1},
        {1, QStringLiteral("Distance d'une paroi intérieure (m)"), QStringLiteral("0,15"), QStringLiteral("0.12"),
         QStringLiteral("12"), &ValeursCommunes::DistanceParoiInt, 1},
        {2, QStringLiteral("Rayon de courbure (m)"), QStringLiteral("0,15"), QStringLiteral("0.12"), QStringLiteral("0"),
         &ValeursCommunes::RayonCourbure, 100},
    };
    for (const auto& d : distances) {
        ajoute(
            paramétrage, d.nom, d.virgule, d.point, d.absurde, false,
            [i = d.i](Banc& b, Saisie& s) { DansLeParamétrage(b, [&](Frm_Parametrage& p) { s.tapeDans(*p.distance(i)); }); },
            [lue = d.lue, facteur = d.facteur](Banc& b) {
                return NombreEnTexte(b.f.étude.plan.communs.*lue / facteur);
            },
            [i = d.i](Banc& b) { return b.enregistréEtRelu()->paramétrage.distances[std::size_t(i)]; });
        // Un zéro signé se garde « 0 ».
        if (d.i == 0)
            champs.back().aussi = {{QStringLiteral("-0"), QStringLiteral("0")}};
    }

    // Les valeurs par défaut : tapées dans l'éditeur de leur case, la saisie terminée par
    // Tab. Celles qu'une pièce ou une paroi nouvelle prend sont les textes partagés ; la
    // récupération de la double flux, la case elle-même. Les températures sont gardées en
    // degrés entiers : « 18,0 » ; chaque valeur acceptée se montre aussitôt comme elle est
    // gardée, dans la forme de sa colonne (« 18 », « 7.50 »).
    const struct {
        int ligne;
        QString virgule, point, absurde;
        QString montréVirgule, montréPoint; // vides : tels que tapés, avec le point
    } défauts[] = {
        {1, QStringLiteral("18,0"), QStringLiteral("18.0"), QStringLiteral("-99999"), QStringLiteral("18"),
         QStringLiteral("18")},
        {2, QStringLiteral("0,15"), QStringLiteral("0.15"), QStringLiteral("0"), {}, {}},
        {3, QStringLiteral("0,55"), QStringLiteral("0.45"), QStringLiteral("1.5"), {}, {}},
        {4, QStringLiteral("0,55"), QStringLiteral("0.45"), QStringLiteral("-0.5"), {}, {}},
        {5, QStringLiteral("0,55"), QStringLiteral("0.45"), QStringLiteral("19.5"), {}, {}},
        {6, QStringLiteral("0,55"), QStringLiteral("0.45"), QStringLiteral("2"), {}, {}},
        {7, QStringLiteral("60,0"), QStringLiteral("80.0"), QStringLiteral("250"), QStringLiteral("60"),
         QStringLiteral("80")},
        {9, QStringLiteral("2,55"), QStringLiteral("2.45"), QStringLiteral("0"), {}, {}},
        {10, QStringLiteral("7,5"), QStringLiteral("7.5"), QStringLiteral("250"), QStringLiteral("7.50"),
         QStringLiteral("7.50")},
        {11, QStringLiteral("26,0"), QStringLiteral("26.0"), QStringLiteral("99"), QStringLiteral("26"),
         QStringLiteral("26")},
    };
    for (const auto& d : défauts) {
        const LigneDéfaut& l = LignesDéfauts()[std::size_t(d.ligne - 1)];
        ajoute(
            paramétrage, l.libellé.trimmed(), d.virgule, d.point, d.absurde,
            d.ligne == 7,
            [ligne = d.ligne](Banc& b, Saisie& s) {
                DansLeParamétrage(b, [&](Frm_Parametrage& p) {
                    ClicGrille(p.grilleDéfauts(), ligne, 1);
                    ASSERT_TRUE(p.éditeurDéfauts()->isVisible());
                    s.surCellule = true;
                    s.tapeDans(*p.éditeurDéfauts());
                });
            },
            [&l](Banc& b) {
                const Paramétrage& p = b.f.étude.paramétrage;
                return NombreEnTexte(
                    ValeurNumérique(l.variable ? p.défauts.*l.variable : p.FeuilleValeursParDéfaut.texte(l.ligne, 1)));
            },
            [ligne = d.ligne](Banc&) {
                return LitTextesFichier(FichiersRéglages::ParamétrageDépers)
                    .value_or(QStringList())
                    .value(ligne - 1, QStringLiteral("<absent>"));
            });
        champs.back().montréVirgule = d.montréVirgule;
        champs.back().montréPoint = d.montréPoint;
    }

    // La colonne « °C » de la liste des locaux : la ligne du séjour.
    ajoute(
        paramétrage, QStringLiteral("Liste de locaux, °C"), QStringLiteral("19,5"), QStringLiteral("21.5"),
        QStringLiteral("45"), true,
        [](Banc& b, Saisie& s) {
            DansLeParamétrage(b, [&](Frm_Parametrage& p) {
                const int ligne = LigneDuLocal(*p.grilleLocaux()->grille(), QStringLiteral("Séjour"));
                ASSERT_GT(ligne, 0);
                ClicGrille(p.grilleLocaux(), ligne, 1);
                ASSERT_TRUE(p.éditeurLocaux()->isVisible());
                s.surCellule = true;
                s.tapeDans(*p.éditeurLocaux());
            });
        },
        [](Banc& b) { return TempératureDuTypeSéjour(b); },
        [](Banc&) { return TempératureEnregistrée(QStringLiteral("Séjour")); });

    // La hauteur du masque au Sud, tapée dans la grille des masques lointains (Entrée
    // ouvre l'éditeur sur la case, Entrée valide) ; la rose fermée par sa case.
    ajoute(
        QStringLiteral("Rose des vents"), QStringLiteral("Hauteur du masque (en °)"), QStringLiteral("12,5"),
        QStringLiteral("17.5"), QStringLiteral("-5"), false,
        [](Banc& b, Saisie& s) {
            DansLesMasquesLointains(b, [&](Frm_RoseDesVents& rose) {
                ClicGrille(rose.grilleMasques(), LigneSud, 1);
                QTest::keyClick(rose.grilleMasques(), Qt::Key_Return);
                EXPECT_TRUE(rose.éditeurMasques()->isVisible());
                s.fin = Qt::Key_Return;
                s.surCellule = true;
                s.lecture = [&rose] { return rose.grilleMasques()->grille()->texte(LigneSud, 1); };
                s.tapeDans(*rose.éditeurMasques());
            });
        },
        [](Banc& b) {
            return NombreEnTexte(
                MasquesLointains::Hauteur(b.f.étude.solaire.FeuilleMasquesLointains.texte(LigneSud, 1)));
        },
        [](Banc& b) { return b.enregistréEtRelu()->solaire.FeuilleMasquesLointains.texte(LigneSud, 1); });

    // L'épaisseur de la chape, tapée dans la feuille des couches du carrelage, Entrée ; le
    // plancher montré s'enregistre quand la fenêtre se ferme.
    const QString planchers = QStringLiteral("Types de plancher");
    ajoute(
        planchers, QStringLiteral("Epaisseur (m)"), QStringLiteral("0,065"), QStringLiteral("0.055"),
        QStringLiteral("-0.05"), true,
        [](Banc& b, Saisie& s) {
            DansLesTypesDePlancher(b, [&](Frm_CalculsPlancher& w) {
                CliqueCasePlancher(w, GrillePlancher::Couches, LigneChape, FeuilleCouches::ColonneÉpaisseur);
                ASSERT_TRUE(w.éditeur()->isVisible());
                s.fin = Qt::Key_Return;
                s.surCellule = true;
                s.lecture = [&w] { return w.calculs().feuille.texte(LigneChape, FeuilleCouches::ColonneÉpaisseur); };
                s.tapeDans(*w.éditeur());
            });
        },
        [](Banc&) {
            return NombreEnTexte(ValeurCouche(CouchesDuCarrelage().texte(LigneChape, FeuilleCouches::ColonneÉpaisseur)));
        },
        [](Banc&) { return CouchesDuCarrelage().texte(LigneChape, FeuilleCouches::ColonneÉpaisseur); });

    // La conductivité de la chape ciment, tapée dans le recueil (onglet « Composants »),
    // Entrée : le carrelage montré la prend, et les autres planchers qui la gardent ancienne
    // sont nommés dans un message, que l'essai reconnaît et écarte ; puis la chape ciment
    // choisie de nouveau pour la couche, qui prend la conductivité que le recueil garde.
    ajoute(
        planchers, QStringLiteral("Conductivité (W/m.K)"), QStringLiteral("1,35"), QStringLiteral("1.45"),
        QStringLiteral("0"), true,
        [](Banc& b, Saisie& s) {
            DansLesTypesDePlancher(b, [&](Frm_CalculsPlancher& w) {
                const QString chape = QStringLiteral("Chape ciment");
                const Grille& recueil = w.calculs().recueil;
                int ligne = -1;
                for (int l = 0; l < recueil.lignes() && ligne < 0; ++l)
                    if (recueil.texte(l, 0) == chape)
                        ligne = l;
                ASSERT_GE(ligne, 0);
                w.onglets()->setCurrentIndex(1);
                CliqueCasePlancher(w, GrillePlancher::Recueil, ligne, 1);
                ASSERT_TRUE(w.éditeur()->isVisible());
                s.fin = Qt::Key_Return;
                s.surCellule = true;
                s.lecture = [&recueil, ligne] { return recueil.texte(ligne, 1); };
                s.tapeDans(*w.éditeur());
                // Le message de la conductivité changée écarté, les autres (un refus) gardés.
                const QList<MessageMontré> dits = b.f.messages.montrés();
                b.f.messages.vide();
                for (const MessageMontré& m : dits) {
                    if (!m.texte.startsWith(QStringLiteral("Le matériau « Chape ciment » a "))) {
                        b.f.messages.affiche(m.texte, m.boutons, m.icône, m.titre);
                        continue;
                    }
                    EXPECT_TRUE(m.texte.contains(QStringLiteral("« %1 », la prend").arg(PlancherCarrelage)))
                        << m.texte.toStdString();
                }
                w.onglets()->setCurrentIndex(0);
                CliqueCasePlancher(w, GrillePlancher::Couches, LigneChape, FeuilleCouches::ColonneMatériau);
                ASSERT_TRUE(w.liste()->isVisible());
                Choisit(w.liste(), chape);
            });
        },
        [](Banc&) {
            return NombreEnTexte(
                ValeurCouche(CouchesDuCarrelage().texte(LigneChape, FeuilleCouches::ColonneConductivité)));
        },
        [](Banc&) { return CouchesDuCarrelage().texte(LigneChape, FeuilleCouches::ColonneConductivité); });

    // La dimension adaptée de l'image de fond, Entrée ; « Terminer ».
    ajoute(
        QStringLiteral("Mise aux dimensions de l'image"), QStringLiteral("Dimension adaptée"), QStringLiteral("19,5"),
        QStringLiteral("12.5"), QStringLiteral("-8"), false,
        [](Banc& b, Saisie& s) {
            const QString source = b.f.dossier.chemin(QStringLiteral("rez-de-chaussée.bmp"));
            QImage image(320, 200, QImage::Format_RGB32);
            image.fill(Qt::lightGray);
            ASSERT_TRUE(image.save(source, "BMP"));
            static DemandeScriptée<QString, DialogueFichier> images;
            images.prévoit(source);
            b.f.fenêtre.logique().brancheImportImage(&images, TailleImageQt);
            QTest::mouseClick(b.f.fenêtre.boutonBarre(BoutonBarre::ImporterImage), Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(b.f.étude.plan.ImageFondLargeur, LargeurImportée);
            QTest::mouseClick(b.f.fenêtre.boutonBarre(BoutonBarre::ÉchelleFond), Qt::LeftButton);
            auto* échelle = b.f.fenêtre.findChild<Frm_DessinEchelle*>();
            ASSERT_NE(échelle, nullptr);
            // Deux clics à 400 unités l'un de l'autre : 4.00 m.
            b.f.clic(0, 0);
            b.f.clic(400, 0);
            ASSERT_EQ(échelle->mesuree()->text(), QStringLiteral("4.00"));
            s.fin = Qt::Key_Return;
            s.tapeDans(*échelle->adaptee());
            QTest::mouseClick(échelle->boutonTerminer(), Qt::LeftButton);
            QApplication::processEvents();
        },
        [](Banc& b) { return DimensionAdaptée(b.f.étude.plan); },
        [](Banc& b) { return DimensionAdaptée(b.enregistréEtRelu()->plan); });
    return champs;
}

} // namespace NombresTapés
