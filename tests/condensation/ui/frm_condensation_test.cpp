// La fenêtre « Evolutions dans la paroi. » sous la plate-forme hors écran : ouverture sur
// une paroi réelle, barres, survol, boutons, fermeture ; une capture est gardée.

#include "condensation/feuille_essai.h"
#include "condensation/ui/frm_condensation.h"
#include "condensation/ui/frm_references_humidite.h"
#include "commun/pixels_test.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/processus.h"
#include "core/ui/vue_grille.h"
#include "core/ui/zone_dessin.h"
#include "mainwindow/dossier_essai.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const Couleur Interface = 16247773; // &HF7EBDD
const Couleur Saisie = 16777215;

// Mur de parpaings creux de 20 cm doublé à l'intérieur de 10 cm de laine minérale et
// d'une plaque de plâtre, sans pare-vapeur. Valeurs tabulées courantes : bloc creux de
// béton de 20 cm R = 0,23 m².K/W, µ 10 ; laine minérale λ 0,035 W/(m.K), µ 1 ; plaque de
// plâtre λ 0,25 W/(m.K), µ 10 ; Rse 0,04 et Rsi 0,13.
QList<CoucheEssai> MurParpaingDoublé()
{
    return {{QStringLiteral("Bloc creux béton 20 cm"), QStringLiteral("0.2000"), QStringLiteral("0.230"),
             QStringLiteral("1200£1000£10£")},
            {QStringLiteral("Laine minérale"), QStringLiteral("0.1000"), QStringLiteral("2.857"),
             QStringLiteral("20£1030£1£")},
            {QStringLiteral("Plaque de plâtre"), QStringLiteral("0.0130"), QStringLiteral("0.052"),
             QStringLiteral("825£1000£10£")}};
}

class LanceurNoté : public LanceurProcessus {
public:
    bool démarre(const QString& programme, const QStringList&, const QString&) override
    {
        demandes.append(programme);
        return true;
    }
    QStringList demandes;
};

struct Essai {
    DossierEssai dossier;
    Grille feuille = FeuilleUVide();
    int début = 0;
    int fin = 0;
    int ligneFin = 0;
    MessagesScriptés messages;
    LanceurNoté lanceur;
    CondensationParoi condensation;

    Essai()
    {
        ligneFin = PoseBloc(feuille, 3, QStringLiteral("0.04"), MurParpaingDoublé(), QStringLiteral("0.13"),
                            QStringLiteral("Mur parpaing doublé laine minérale"));
        dossier.écrit(FichierCondensation,
                      {QStringLiteral("\"20\""), QStringLiteral("\"50\""), QStringLiteral("\"0\""),
                       QStringLiteral("\"-5\""), QStringLiteral("\"90\""), QStringLiteral("\"0\""),
                       QStringLiteral("600"), QStringLiteral("450")});
    }
    std::unique_ptr<Frm_Condensation> fenêtre(int ligneCourante = 5)
    {
        return std::make_unique<Frm_Condensation>(
            condensation, FeuilleCondensation{feuille, ligneCourante, début, fin, Interface, Saisie}, messages,
            lanceur);
    }
};

QString Valeur(const Frm_Condensation& f, ColonneSaisie c)
{
    return f.vueSaisies()->grille()->texte(1, int(c));
}

TEST(FrmCondensation, OuvertureSurUneParoiReelleEnHiver)
{
    Essai e;
    auto f = e.fenêtre();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Evolutions dans la paroi."));
    EXPECT_EQ(f->libelléAltitude()->text(), QStringLiteral("Altitude : 0 m ;"));
    EXPECT_EQ(f->libelléPression()->text(), QStringLiteral("Pression atmosphérique : 101325 Pa"));
    EXPECT_EQ(Valeur(*f, ColonneSaisie::Pvi), QStringLiteral("1171.7"));
    EXPECT_EQ(Valeur(*f, ColonneSaisie::Pve), QStringLiteral("377.0"));
    EXPECT_EQ(Valeur(*f, ColonneSaisie::TSi), QStringLiteral("19.02"));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(f->barre(i)->isVisible()) << i;
    EXPECT_EQ(f->barre(0)->value(), 20);
    EXPECT_EQ(f->barre(2)->value(), -5);
    for (QLabel* l : f->légende())
        EXPECT_TRUE(l->isVisible()) << l->objectName().toStdString();
    EXPECT_FALSE(f->lecture()->isVisible());
    EXPECT_FALSE(f->avisVapeur()->isVisible());

    // Sans pare-vapeur, la vapeur sature derrière l'isolant.
    EXPECT_EQ(e.condensation.dessin.avertissement, AvertissementCondensation::Paroi);
    // La feuille sert de légende : ses couches prennent la couleur de leur bande.
    EXPECT_EQ(e.feuille.format(4, 6).couleurFond, CouleurCouche(1));
    EXPECT_EQ(e.feuille.format(6, 6).couleurFond, CouleurCouche(3));

    // Le dessin : la bande de l'isolant au milieu de la zone, les courbes par-dessus.
    const QImage dessin = f->zoneDessin()->surface().rendu();
    const SurfaceImage& s = f->zoneDessin()->surface();
    const QPointF milieuIsolant = s.versPixels({72 - 100 * 0.313 / 2 + 1.3 + 5, 2.5});
    EXPECT_EQ(Rvb(dessin, int(milieuIsolant.x()), int(milieuIsolant.y())), CouleurRVB(CouleurCouche(2)));
    EXPECT_EQ(Rvb(dessin, 2, dessin.height() - 2), CouleurRVB(Interface));
    const QPointF air = s.versPixels({72 - 100 * 0.313 / 2 - 5, e.condensation.dessin.D - 20});
    EXPECT_TRUE(CouleurPrès(dessin, int(air.x()), int(air.y()), CouleursCondensation::Sèche));

    const QImage image = f->capture();
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    EXPECT_TRUE(image.save(QStringLiteral(OMBRELIS_ARTEFACTS "/condensation_paroi.png")));
    f->close();
}

TEST(FrmCondensation, BarresEtGrilleDesSaisies)
{
    Essai e;
    auto f = e.fenêtre();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    VueGrille* vue = f->vueSaisies();

    // Un clic sous « Te » montre sa barre seule ; un clic sous « Pvi » ne change rien.
    const QRect te = vue->rectangleCellule(1, int(ColonneSaisie::Te));
    QTest::mouseClick(vue, Qt::LeftButton, {}, te.center());
    EXPECT_TRUE(f->barre(2)->isVisible());
    for (int i : {0, 1, 3})
        EXPECT_FALSE(f->barre(i)->isVisible()) << i;
    QTest::mouseClick(vue, Qt::LeftButton, {}, vue->rectangleCellule(1, int(ColonneSaisie::Pvi)).center());
    EXPECT_TRUE(f->barre(2)->isVisible());
    EXPECT_EQ(f->barre(2)->x(), 201); // 3010 twips

    // La barre recalcule Pve, les surfaces et le dessin.
    f->barre(2)->setValue(-15);
    EXPECT_EQ(Valeur(*f, ColonneSaisie::Te), QStringLiteral("-15"));
    EXPECT_EQ(Valeur(*f, ColonneSaisie::Pve), QStringLiteral("169.4"));
    EXPECT_EQ(Valeur(*f, ColonneSaisie::TSi), QStringLiteral("18.62"));

    // Infobulles par colonne.
    QTest::mouseMove(vue, vue->rectangleCellule(1, int(ColonneSaisie::Hre)).center());
    EXPECT_EQ(vue->toolTip(), QStringLiteral("Humidité relative de l'air à l'extérieure."));

    // Le survol du dessin cache les barres et lit la température.
    ZoneDessin* zone = f->zoneDessin();
    const QPointF ta = zone->surface().versPixels({72, e.condensation.dessin.D - 20});
    QTest::mouseMove(zone, ta.toPoint());
    EXPECT_FALSE(f->barre(2)->isVisible());
    ASSERT_TRUE(f->lecture()->isVisible());
    EXPECT_TRUE(f->lecture()->text().endsWith(QStringLiteral("°C")));
    EXPECT_NEAR(ValeurNumérique(f->lecture()->text()), 20, 0.3);
    QTest::mouseMove(zone, QPoint(1, ta.toPoint().y()));
    EXPECT_FALSE(f->lecture()->isVisible());
    f->close();
}

TEST(FrmCondensation, FermetureRendLaFeuilleEtGardeLesSaisies)
{
    Essai e;
    const std::pair courante{e.feuille.ligneCourante(), e.feuille.colonneCourante()};
    e.feuille.format(3, 6).couleurFond = Interface;
    e.feuille.format(e.ligneFin, 6).couleurFond = Interface;
    {
        auto f = e.fenêtre();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        f->barre(1)->setValue(60);
        f->move(300, 200);
        f->close();
    }
    for (int l = 4; l <= 6; ++l)
        EXPECT_EQ(e.feuille.format(l, 6).couleurFond, Saisie) << l;
    EXPECT_EQ(e.feuille.format(3, 6).couleurFond, Interface);
    EXPECT_EQ(e.feuille.format(e.ligneFin, 6).couleurFond, Interface);
    // La cellule courante de la feuille n'est pas déplacée par la fenêtre.
    EXPECT_EQ(e.feuille.ligneCourante(), courante.first);
    EXPECT_EQ(e.feuille.colonneCourante(), courante.second);
    const QByteArray écrit = e.dossier.lit(FichierCondensation);
    EXPECT_TRUE(écrit.startsWith("\"20\"\r\n\"60\"\r\n\"1406.0\"\r\n\"-5\"\r\n\"90\"\r\n\"377.0\"\r\n")) << écrit.constData();
    // L'humidité changée, la case de fermeture a d'abord demandé s'il fallait la garder
    // (Oui, la réponse prévue par défaut).
    ASSERT_EQ(e.messages.montrés().size(), 1);
    EXPECT_EQ(e.messages.montrés()[0].texte, QStringLiteral("Des changements ont été faits dans cette fenêtre. Les garder ?"));
    EXPECT_EQ(e.messages.montrés()[0].boutons, BoutonsMessage::OuiNonAnnuler);
}

TEST(FrmCondensation, DiagrammeEtReferences)
{
    Essai e;
    auto f = e.fenêtre();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    // « Pluvane » n'est pas livré avec la suite : un message le dit.
    QTest::mouseClick(f->boutonDiagramme(), Qt::LeftButton);
    ASSERT_EQ(e.messages.montrés().size(), 1);
    EXPECT_TRUE(e.messages.montrés()[0].texte.contains(QStringLiteral("Pluvane")));
    EXPECT_EQ(e.dossier.lit(FichierAltitude), QByteArray("0\r\n"));
    EXPECT_TRUE(f->isVisible());

    // « Références » : les tableaux, modaux.
    bool vus = false;
    QTimer::singleShot(0, [&] {
        auto* r = qobject_cast<Frm_ReferencesHumidite*>(QApplication::activeModalWidget());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->windowTitle(), QStringLiteral(" Humidité - Références"));
        EXPECT_EQ(r->classes()->item(0, 0)->text(), QStringLiteral("Faible"));
        EXPECT_EQ(r->classes()->item(2, 1)->text(), QStringLiteral("5 < Δw ≤ 7,5 g/m³"));
        EXPECT_EQ(r->productions()->item(0, 1)->text(), QStringLiteral("40 à 60 g/h"));
        EXPECT_EQ(r->productions()->item(3, 1)->text(), QStringLiteral("10 à 25 kg par jour"));
        vus = true;
        r->close();
    });
    QTest::mouseClick(f->boutonRéférences(), Qt::LeftButton);
    EXPECT_TRUE(vus);
    f->close();
}

TEST(FrmCondensation, AvisQuandLesDonneesDeVapeurManquent)
{
    Essai e;
    e.feuille = FeuilleUVide();
    PoseBloc(e.feuille, 3, QStringLiteral("0.04"),
             {{QStringLiteral("Brique pleine"), QStringLiteral("0.22"), QStringLiteral("0.26"), QString()}},
             QStringLiteral("0.13"));
    auto f = e.fenêtre(4);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    ASSERT_TRUE(f->avisVapeur()->isVisible());
    EXPECT_TRUE(f->avisVapeur()->text().startsWith(QStringLiteral("Données de vapeur manquantes")));
    EXPECT_FALSE(e.condensation.dessin.courbeRosée);
    f->close();
}

TEST(FrmCondensation, VerificationQtMontreLaFenetreSansPrendreLeClavier)
{
    // La fenêtre qui avait le clavier (la feuille des coefficients U) le garde : la fenêtre
    // de condensation se montre au-dessus d'elle, sans modalité, et revient aussitôt.
    Essai e;
    QWidget feuilleU;
    feuilleU.setObjectName(QStringLiteral("feuilleU"));
    feuilleU.resize(400, 300);
    auto* cellule = new QLineEdit(&feuilleU);
    feuilleU.show();
    QApplication::setActiveWindow(&feuilleU);
    cellule->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&feuilleU));

    VérificationCondensationQt vérification(e.messages, e.lanceur, &feuilleU);
    int début = 0;
    int fin = 0;
    e.feuille.fixeCellule(5, 7);
    vérification.montre({e.feuille, 5, début, fin, Interface, Saisie});
    QApplication::processEvents();
    Frm_Condensation* f = vérification.fenêtre();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Même quand le système de fenêtres l'active en la montrant (la plate-forme hors écran
    // active toute fenêtre montrée), elle rend l'activation : le clavier reste à la feuille.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &feuilleU; }, 1000));
    EXPECT_EQ(QApplication::focusWidget(), cellule);
    EXPECT_EQ(début, 3);
    EXPECT_EQ(fin, e.ligneFin);
    // Les couches prennent la couleur de leur bande ; la cellule de la feuille ne bouge pas.
    EXPECT_EQ(e.feuille.format(4, 6).couleurFond, CouleurCouche(1));
    EXPECT_EQ(e.feuille.ligneCourante(), 5);
    EXPECT_EQ(e.feuille.colonneCourante(), 7);
    EXPECT_TRUE(vérification.condensation().ouverte());

    // Une nouvelle demande remplace la fenêtre montrée : une seule à la fois.
    vérification.montre({e.feuille, 5, début, fin, Interface, Saisie});
    QApplication::processEvents();
    EXPECT_NE(vérification.fenêtre(), nullptr);
    int montrées = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Frm_Condensation*>(w) && w->isVisible())
            ++montrées;
    EXPECT_EQ(montrées, 1);

    // Fermée, elle rend leur fond aux couches et garde ses ambiances.
    vérification.ferme();
    QApplication::processEvents();
    EXPECT_EQ(vérification.fenêtre(), nullptr);
    EXPECT_FALSE(vérification.condensation().ouverte());
    EXPECT_EQ(e.feuille.format(4, 6).couleurFond, Saisie);
    EXPECT_EQ(e.feuille.ligneCourante(), 5);
    EXPECT_EQ(e.feuille.colonneCourante(), 7);
    EXPECT_FALSE(e.dossier.lit(FichierCondensation).isEmpty());
}

} // namespace
