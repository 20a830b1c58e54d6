// Le dialogue des pièces de bout en bout, sous la plate-forme hors écran : quatre murs
// tracés sur le canevas (leurs parties données comme le dialogue des parois les donnerait),
// une surface fermée sur eux ; le dialogue des pièces s'ouvre, on y tape le nom
// « Arrière-cuisine » et la température, on valide ; l'enregistrement de la pièce et la
// grille des propriétés montrent les valeurs ; le dessin enregistré puis relu garde le nom
// et chaque champ à sa place ; « Propriétés » rouvre le dialogue sur la pièce.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/genres_objets.h"
#include "core/messages.h"
#include "core/ui/dialogue_provisoire.h"
#include "core/ui/zone_dessin.h"
#include "editor/barre_outils.h"
#include "heatloss/plan_pertes.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"
#include "mainwindow/etude.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/ui/frm_principale.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QString Livre(QChar(0x00A3));

// Ce que le dialogue des pièces montrait quand il s'est ouvert.
struct Vu {
    QString nom, température, volume, surface;
    bool cadreVentilation = false;
    // Les surfaces du plancher et du plafond : leurs textes, leurs aides, et se tapent-elles ?
    QString surfacePlancher, surfacePlafond, aidePlancher, aidePlafond;
    bool surfacesTapées = true;
};

// À chaque ouverture d'un dialogue modal : le dialogue des parois validé (la feuille des
// coefficients U qu'il ouvre sans types de parois chargés, fermée) ; le dialogue des pièces
// rempli par `remplit`, ce qu'il montrait gardé, puis validé.
class Dialogues : public QObject {
public:
    std::function<void(Frm_PiecesIdentification&)> remplit;
    QList<Vu> vus;
    Dialogues()
    {
        m_minuterie.setInterval(20);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<DialogueProvisoire*>(modal)) {
                d->accept();
            } else if (auto* m = qobject_cast<Frm_ParoiExtSelection*>(modal); m && m->isVisible()) {
                m->valider()->click();
            } else if (auto* u = qobject_cast<Frm_Coefficient_U_Calcul*>(modal); u && u->isVisible()) {
                u->close();
            } else if (auto* p = qobject_cast<Frm_PiecesIdentification*>(modal)) {
                vus.append({p->nom()->currentText(), p->boîte(6)->text(), p->boîte(5)->text(), p->boîte(4)->text(),
                            p->cadreVentilation()->isVisible(), p->surfacePlancher()->text(),
                            p->surfacePlafond()->text(), p->surfacePlancher()->toolTip(),
                            p->surfacePlafond()->toolTip(),
                            !p->surfacePlancher()->isReadOnly() || !p->surfacePlafond()->isReadOnly()});
                if (remplit)
                    remplit(*p);
                p->boutonValider()->click();
            }
        });
        m_minuterie.start();
    }

private:
    QTimer m_minuterie;
};

using FenêtreEssai = FenêtreCanevasEssai;

} // namespace

TEST(DialoguePiècesFenêtre, DuCanevasAuFichierDeDessin)
{
    FenêtreEssai f;
    Dialogues dialogues;
    ModèlePlan& plan = f.étude.plan;

    // Quatre murs extérieurs : un rectangle de 6 m × 4 m, fermé par le bouton droit.
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(0, 0);
    f.clic(600, 0);
    f.clic(600, 400);
    f.clic(0, 400);
    f.clic(0, 0);
    f.clic(0, 0, Qt::RightButton);
    ASSERT_EQ(plan.nombreObjets(), 4);
    // Leurs parties, hautes de 2.50 m, comme le dialogue des parois les écrirait.
    for (int k = 1; k <= 4; ++k)
        plan.ObjetParoi[k] = *ÉcritParoi({PlanPertes::Partie(k, PlanPertes::Béton, QStringLiteral("2.50"),
                                                             QStringLiteral("1.00"))});

    // La surface fermée sur eux : le dialogue des pièces s'ouvre ; on tape le nom et la
    // température, puis on valide.
    dialogues.remplit = [](Frm_PiecesIdentification& p) {
        Tape(p.nom()->lineEdit(), QStringLiteral("Arrière-cuisine"));
        Tape(p.boîte(6), QStringLiteral("19"));
    };
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(0, 0);
    f.clic(600, 400, Qt::RightButton);
    ASSERT_EQ(plan.nombreObjets(), 5);
    const int k = 5;
    ASSERT_EQ(plan.ObjetType.at(k).texte(), TypesObjets::Surface);
    ASSERT_EQ(dialogues.vus.size(), 1);
    EXPECT_EQ(dialogues.vus[0].nom, QStringLiteral("Pièce 1"));
    EXPECT_EQ(dialogues.vus[0].surface, QStringLiteral("24.00"));
    EXPECT_EQ(dialogues.vus[0].volume, QStringLiteral("60.00"));
    EXPECT_TRUE(dialogues.vus[0].cadreVentilation) << "la pièce est sur des murs";
    // Le plancher et le plafond ont la surface de la pièce, celle que leurs pertes prennent :
    // elle se lit sans se taper, et leur aide dit d'où elle vient.
    EXPECT_EQ(dialogues.vus[0].surfacePlancher, QStringLiteral("24.00"));
    EXPECT_EQ(dialogues.vus[0].surfacePlafond, QStringLiteral("24.00"));
    EXPECT_FALSE(dialogues.vus[0].surfacesTapées);
    const QString aide = QStringLiteral("celle de la pièce. La surface vient du contour de la pièce sur le plan : elle "
                                        "ne se tape pas ici ; pour la changer, modifier le dessin de la pièce.");
    EXPECT_EQ(dialogues.vus[0].aidePlancher, QStringLiteral("Surface du plancher, ") + aide);
    EXPECT_EQ(dialogues.vus[0].aidePlafond, QStringLiteral("Surface du plafond, ") + aide);

    // L'enregistrement : le nom gardé avec son tiret demi-cadratin, la température, une
    // distance par côté (celle d'une paroi extérieure) ; les données et les compositions.
    const QString pièce = plan.ObjetPièce.at(k);
    EXPECT_EQ(Champ(pièce, 3), QStringLiteral("Arrière\u2013cuisine"));
    EXPECT_EQ(Champ(pièce, 4), QStringLiteral("0.20"));
    EXPECT_EQ(Champ(pièce, 5), QStringLiteral("19"));
    EXPECT_EQ(NombreChamps(pièce), 20);
    for (int i = 17; i <= 20; ++i)
        EXPECT_EQ(Champ(pièce, i), QStringLiteral("0.30")) << i;
    EXPECT_EQ(plan.ObjetPièceDonnées.at(k).split(Livre).size(), 7);
    EXPECT_EQ(plan.ObjetPlancher.at(k).count(Livre), 28);
    EXPECT_EQ(plan.ObjetPlafond.at(k).count(Livre), 28);

    // La grille des propriétés, quand le pointeur passe dans la pièce.
    f.souris(QEvent::MouseMove, f.pixel(300, 200));
    QTest::qWait(130);
    QApplication::processEvents();
    const Grille& g = f.étude.FeuillePropriétés;
    const auto valeur = [&](const QString& libellé) {
        for (int l = 0; l < g.lignes(); ++l)
            if (g.texte(l, 0) == libellé)
                return g.texte(l, 1);
        return QStringLiteral("<absent>");
    };
    EXPECT_EQ(valeur(QStringLiteral("Nom")), QStringLiteral("Arrière-cuisine"));
    EXPECT_EQ(valeur(QStringLiteral("Périmètre (m)")), QStringLiteral("20.00"));
    EXPECT_EQ(valeur(QStringLiteral("Surface (m²)")), QStringLiteral("24.00"));
    EXPECT_EQ(valeur(QStringLiteral("Volume (m³)")), QStringLiteral("60.00"));
    EXPECT_EQ(valeur(QStringLiteral("Température (°C)")), QStringLiteral("19"));
    EXPECT_EQ(valeur(QStringLiteral("Pas grille (m)")), QStringLiteral("0.20"));
    EXPECT_EQ(valeur(QStringLiteral("Dideveraviva (W)")), Partie(plan.ObjetPièceDonnées.at(k), 1));

    // Le dessin enregistré puis relu : le nom revient avec son « - », chaque champ en place.
    const QByteArray octets = ÉcritFichierDessin(f.étude);
    Etude relue;
    QString erreur;
    ASSERT_TRUE(LitFichierDessin(octets, relue, &erreur)) << erreur.toStdString();
    EXPECT_EQ(relue.plan.ObjetPièce.at(k), pièce);
    EXPECT_EQ(relue.plan.ObjetPièceDonnées.at(k), plan.ObjetPièceDonnées.at(k));
    EXPECT_EQ(relue.plan.ObjetPlancher.at(k), plan.ObjetPlancher.at(k));
    const std::optional<EnregistrementPièce> lu = LitEnregistrementPièce(relue.plan.ObjetPièce.at(k));
    ASSERT_TRUE(lu.has_value());
    EXPECT_EQ(NomMontré(lu->nom), QStringLiteral("Arrière-cuisine"));
    EXPECT_EQ(lu->température, QStringLiteral("19"));
    EXPECT_EQ(lu->distances.size(), 4);

    // Un plancher gardé avec une autre surface que celle de la pièce (0.125 m², tapée par une
    // version qui la laissait taper sans qu'aucun chiffre la prenne).
    std::optional<CompositionPièce> plancher = LitComposition(plan.ObjetPlancher.at(k));
    ASSERT_TRUE(plancher.has_value());
    EXPECT_EQ(plancher->at(0).surface, QStringLiteral("24.00"));
    (*plancher)[0].surface = QStringLiteral("0.125");
    plan.ObjetPlancher[k] = *ÉcritComposition(*plancher);

    // « Propriétés » rouvre le dialogue sur la pièce, son nom avec son « - », le plancher à
    // la surface de la pièce, que la validation lui redonne.
    dialogues.remplit = {};
    plan.ObjetSélectionné = qint16(k);
    emit f.fenêtre.proprietesDemandees();
    QTest::qWait(200);
    ASSERT_EQ(dialogues.vus.size(), 2);
    EXPECT_EQ(dialogues.vus[1].nom, QStringLiteral("Arrière-cuisine"));
    EXPECT_EQ(dialogues.vus[1].température, QStringLiteral("19"));
    EXPECT_EQ(dialogues.vus[1].surfacePlancher, QStringLiteral("24.00"));
    EXPECT_EQ(plan.ObjetPièce.at(k), pièce) << "une validation sans changement garde l'enregistrement";
    EXPECT_EQ(plan.ObjetPlancher.at(k), relue.plan.ObjetPlancher.at(k));
}
