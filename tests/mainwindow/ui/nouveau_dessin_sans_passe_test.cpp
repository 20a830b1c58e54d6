// Un dessin nouveau ou ouvert part de lui seul, dans la vraie fenêtre principale hors écran,
// la minuterie tournant et les fenêtres modales menées à mesure qu'elles s'ouvrent.
//
// Trois dessins faits comme on les fait : la maison de Grenoble (maison_grenoble_essai.h),
// sous radiateurs, ses parois prises dans la bibliothèque livrée ; la même sous plancher
// chauffant, le séjour sur un carrelage pris par le « + » de son dialogue, un collecteur
// posé et un tube tracé dans le séjour ; la même dont les parois viennent d'une bibliothèque
// qui n'est pas la livrée (« Plancher béton sur vide sanitaire », « Plafond sous combles »).
// Après chacun, « Nouveau dessin » donne ce que donne un programme qui démarre, liste par
// liste : les listes des parois, des planchers, des plafonds et des baies du projet, les
// grilles des déperditions, les choix des listes du dialogue des pièces, les types de
// plancher chauffant, le paramétrage que le dessin portait, les ponts choisis, le type de
// chauffage et les commandes qu'il offre ; et, dans ce dessin nouveau, le dialogue du
// premier mur montre les titres de sa grille des baies, celui de la première pièce les
// planchers et plafonds d'un projet qui n'en a pas encore, et la pièce validée les garde.
// Le dernier site retenu, les masques lointains et l'orientation, que le nouveau dessin
// garde, ne sont pas comparés.
//
// « Charger un dessin » d'un dessin sous radiateurs juste après un dessin sous plancher
// chauffant le montre sous « Radiateur », comme au démarrage : le dialogue d'une pièce s'y
// valide sans demander de type de plancher chauffant.

#include "grille_proprietes_essai.h"
#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"
#include "nombres_tapes_reglages.h"

#include "core/cp1252.h"
#include "core/enregistrement_piece.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/valeurs_piece.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMap>

#include <gtest/gtest.h>

namespace essai_nouveau_dessin_sans_passe {

namespace {

using namespace DispositionPertes;
using MaisonDeGrenoble::Chambre;
using MaisonDeGrenoble::DansLaChambre;
using MaisonDeGrenoble::DansLeSéjour;
using MaisonDeGrenoble::Séjour;
using NombresTapés::PlancherCarrelage;

using Relevé = QMap<QString, QString>;

QString Liste(const ListeChoix& l)
{
    return l.entrées.join(u'|') + QStringLiteral(" ; choix %1").arg(l.sélection);
}

QString Cellules(const Grille& g, int sautDe = -1, int sautÀ = -1)
{
    QStringList c{QStringLiteral("%1 × %2").arg(g.lignes()).arg(g.colonnes())};
    for (int l = 0; l < g.lignes(); ++l)
        if (l < sautDe || l > sautÀ)
            c << g.ligneTextes(l).join(u'\t');
    return c.join(u'\n');
}

QString Coché(const QCheckBox* c)
{
    return QStringLiteral("%1%2").arg(c->isChecked() ? QStringLiteral("coché") : QStringLiteral("non coché"),
                                      c->isEnabled() ? QString() : QStringLiteral(", éteint"));
}

// Ce que le programme tient du dessin ouvert, liste par liste (le dernier site, les masques
// lointains et l'orientation mis à part).
Relevé CeQueTientLeDessin(FenêtreCanevasEssai& f)
{
    f.fenêtre.actualise();
    const Etude& e = f.étude;
    Relevé r;
    r[QStringLiteral("« Plancher chauffant »")] = Coché(f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1")));
    r[QStringLiteral("« Radiateur »")] = Coché(f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check2")));
    QStringList boutons;
    for (BoutonBarre b : {BoutonBarre::Tube, BoutonBarre::TubeDansLocal, BoutonBarre::Collecteur, BoutonBarre::Imprimer,
                          BoutonBarre::CalculPlancher, BoutonBarre::DeuxTubes, BoutonBarre::DeuxTubes30})
        boutons << (f.fenêtre.boutonBarre(b)->isEnabled() ? QStringLiteral("allumé") : QStringLiteral("éteint"));
    r[QStringLiteral("commandes du type de chauffage")] = boutons.join(u' ');

    const ParoisDuProjet& p = e.déperditions.parois;
    r[QStringLiteral("types de parois du projet")] = Liste(p.typesParoi);
    r[QStringLiteral("planchers du projet")] = Liste(p.catégoriesPlancher);
    r[QStringLiteral("plafonds du projet")] = Liste(p.catégoriesPlafond);
    r[QStringLiteral("nombre de types de baies")] =
        QStringLiteral("%1 « %2 »").arg(p.CompteurTypesBaies).arg(p.NombreTypesBaies);
    r[QStringLiteral("grille des baies")] = Cellules(p.FeuilleBaiesParoi);
    r[QStringLiteral("types remplacés")] = QString::number(p.typesRemplacés.size());
    for (int i = 0; i < ÉtudeDéperditions::NombreGrilles; ++i)
        r[QStringLiteral("grille %1 des déperditions").arg(i, 2)] =
            i == 0 ? Cellules(e.déperditions.grille(i), LigneRégion, LigneTempératureExt)
                   : Cellules(e.déperditions.grille(i));

    r[QStringLiteral("perméabilité choisie")] = Liste(e.identification.perméabilités);
    r[QStringLiteral("ventilations")] = Liste(e.identification.ventilations);
    r[QStringLiteral("types de plancher chauffant")] = Liste(e.plancherChauffant.typesPlancherChauffant);
    r[QStringLiteral("matières des tubes")] = Liste(e.éditeur.matièresTube);
    r[QStringLiteral("distances d'installation")] = QStringList(e.paramétrage.distances.begin(), e.paramétrage.distances.end()).join(u' ');
    r[QStringLiteral("matière des tubes du paramétrage")] = QString::number(e.paramétrage.matièreTube);
    QStringList défauts;
    for (int l = 1; l <= 15; ++l)
        défauts << e.paramétrage.FeuilleValeursParDéfaut.texte(l, 1);
    r[QStringLiteral("valeurs par défaut")] = défauts.join(u' ');
    r[QStringLiteral("ponts thermiques choisis")] = Cellules(e.ouvertures.FeuillePontsChoisis);

    const ModèlePlan& plan = e.plan;
    r[QStringLiteral("objets du plan")] = QString::number(plan.nombreObjets());
    r[QStringLiteral("pièces comptées")] = QString::number(plan.CompteurPièces);
    r[QStringLiteral("boucles")] = QString::number(plan.NombreBoucles);
    r[QStringLiteral("image de fond")] = plan.CheminImageFond;
    return r;
}

// Dans le dessin nouveau : un mur extérieur tracé, son dialogue ouvert (la feuille des
// coefficients U qu'il ouvre d'elle-même, fermée sans rien choisir) puis validé ; une pièce
// tracée loin de lui, sur aucun mur, son dialogue ouvert, sa perte tapée puis validée. Ce
// que les dialogues montrent et ce que la pièce garde.
Relevé CeQueMontrentSesDialogues(FenêtreCanevasEssai& f, MèneDialogues& dialogues)
{
    Relevé r;
    dialogues.bibliothèque = [](Frm_Coefficient_U_Calcul& u) { u.close(); };
    dialogues.murs << [&r](Frm_ParoiExtSelection& d) {
        const Grille& baies = *d.grilleBaies()->grille();
        r[QStringLiteral("dialogue du mur : titres de la grille des baies")] =
            baies.texte(0, 0) + u'|' + baies.texte(0, 1);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(0, 0);
    f.clic(500, 0);
    f.clic(500, 0, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    dialogues.bibliothèque = {};

    dialogues.pièces << [&r](Frm_PiecesIdentification& p) {
        const auto liste = [](const QComboBox* c) {
            return EntréesDeLaListe(c).join(u'|') + QStringLiteral(" ; montré « %1 »").arg(c->currentText());
        };
        r[QStringLiteral("dialogue de la pièce : planchers")] = liste(p.plancher());
        r[QStringLiteral("dialogue de la pièce : plafonds")] = liste(p.plafond());
        r[QStringLiteral("dialogue de la pièce : types de plancher chauffant")] = liste(p.typePlancher());
        r[QStringLiteral("dialogue de la pièce : température")] = p.boîte(6)->text();
        Tape(p.boîte(7), QStringLiteral("1200"));
        QTest::keyClick(p.boîte(7), Qt::Key_Tab);
    };
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(1000, 300);
    f.clic(1400, 600, Qt::RightButton);
    f.touche(Qt::Key_Escape);

    const ModèlePlan& plan = f.étude.plan;
    const int k = plan.nombreObjets();
    const auto catégorie = [](const QString& composition) {
        const std::optional<CompositionPièce> c = LitComposition(composition);
        return c ? c->at(0).catégorie : QStringLiteral("<aucune composition>");
    };
    r[QStringLiteral("pièce validée : plancher")] = catégorie(plan.ObjetPlancher.at(k));
    r[QStringLiteral("pièce validée : plafond")] = catégorie(plan.ObjetPlafond.at(k));
    r[QStringLiteral("pièce validée : type de plancher chauffant")] =
        LitDonnéesPièce(plan.ObjetPièceDonnées.at(k)).value_or(DonnéesPièce()).typePlancher;
    return r;
}

// Les entrées qui diffèrent de deux relevés, pour les messages des essais.
std::string Écarts(const Relevé& a, const Relevé& b)
{
    QStringList é;
    QStringList clefs = a.keys() + b.keys();
    clefs.removeDuplicates();
    for (const QString& c : clefs)
        if (a.value(c) != b.value(c))
            é << QStringLiteral("%1 :\n  %2\n  au lieu de\n  %3").arg(c, a.value(c, QStringLiteral("<absent>")),
                                                                    b.value(c, QStringLiteral("<absent>")));
    return é.join(u'\n').toStdString();
}

// La désignation d'une entrée « <désignation>, (<U> W/m².K) ».
QString Désignation(const QString& entrée)
{
    return entrée.left(entrée.lastIndexOf(QStringLiteral(", (")));
}

// Un bouton du fichier de dessin pressé ; la question d'enregistrer un dessin modifié
// répondue « Non ».
void BoutonFichierPressé(FenêtreCanevasEssai& f, BoutonFichier bouton)
{
    if (f.fenêtre.logique().dessinModifié())
        f.messages.prévoit(RéponseMessage::Non);
    QTest::mouseClick(f.fenêtre.boutonFichier(bouton), Qt::LeftButton);
    QApplication::processEvents();
}

} // namespace

TEST(NouveauDessin, CommeUnProgrammeQuiDémarreAprèsChaqueDessin)
{
    const MaisonDeGrenoble::Enregistrée& maison = MaisonDeGrenoble::Maison();

    // Un programme qui démarre.
    Relevé neuf, dialoguesNeufs;
    {
        FenêtreCanevasEssai f(MaisonDeGrenoble::ÉcritLaFiche);
        MèneDialogues dialogues;
        neuf = CeQueTientLeDessin(f);
        dialoguesNeufs = CeQueMontrentSesDialogues(f, dialogues);
    }
    EXPECT_EQ(neuf.value(QStringLiteral("« Radiateur »")), QStringLiteral("coché"));
    EXPECT_EQ(dialoguesNeufs.value(QStringLiteral("dialogue du mur : titres de la grille des baies")),
              QStringLiteral("Désignation|Nb"));
    EXPECT_EQ(dialoguesNeufs.value(QStringLiteral("pièce validée : plancher")), AucunPlancher);
    EXPECT_EQ(dialoguesNeufs.value(QStringLiteral("pièce validée : plafond")), AucunPlafond);

    // La maison sous radiateurs, ouverte au démarrage.
    FenêtreCanevasEssai f(MaisonDeGrenoble::ÉcritLaFiche, maison.dessin);
    MèneDialogues dialogues;
    ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(plan.nombreObjets(), 7);
    QCheckBox* plancherChauffant = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    QCheckBox* radiateur = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check2"));
    ASSERT_TRUE(plancherChauffant && radiateur);
    EXPECT_TRUE(radiateur->isChecked());
    QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers")));
    const QString sousRadiateurs = QStringLiteral("Dossiers/Maison Dupont-Lefèvre, radiateurs.vec");
    f.dossier.écritOctets(sousRadiateurs, maison.dessin);

    // La même sous plancher chauffant, faite comme on la fait.
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());
    dialogues.planchers = CocheLePlancher(PlancherCarrelage);
    dialogues.pièce = [](Frm_PiecesIdentification& p) {
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(p.typePlancher(), PlancherCarrelage);
    };
    f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
    dialogues.pièce = {};
    ASSERT_EQ(dialogues.planchersMenés, 1);
    f.touche(Qt::Key_Escape);
    f.fenêtre.boutonBarre(BoutonBarre::Collecteur)->click();
    f.clic(1100, 300);
    f.tapeDansLaBoîte(1100, 500, QStringLiteral("0.60"));
    f.touche(Qt::Key_Escape);
    dialogues.tube = [](Frm_TubesIdentification& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
    f.clic(200, 200);
    f.clic(400, 200);
    f.clic(400, 400);
    f.clic(200, 400, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.tubesMenés, 1);
    ASSERT_EQ(plan.NombreBoucles, 1);
    ASSERT_EQ(plan.nombreObjets(), 9);
    const QString sousPlancher = QStringLiteral("Dossiers/Maison Dupont-Lefèvre, plancher chauffant.vec");
    ASSERT_FALSE(f.enregistreSous(QFileInfo(sousPlancher).fileName()).isEmpty());

    // La même, ses parois d'une autre bibliothèque que la livrée.
    const QString autreBibliothèque = QStringLiteral("Dossiers/Maison Dupont-Lefèvre, ancienne bibliothèque.vec");
    const QString plancherÀLui = QStringLiteral("Plancher béton sur vide sanitaire");
    const QString plafondÀLui = QStringLiteral("Plafond sous combles");
    {
        QString texte = DécodeTexteFichier(maison.dessin);
        ASSERT_TRUE(texte.contains(Désignation(maison.types.plancher.entrée)));
        texte.replace(Désignation(maison.types.plancher.entrée), plancherÀLui);
        texte.replace(Désignation(maison.types.plafond.entrée), plafondÀLui);
        f.dossier.écritOctets(autreBibliothèque, EnWindows1252(texte));
    }
    // Un point du séjour hors de la boucle de son tube (un clic dans la boucle choisit le tube).
    const QPointF HorsDeLaBoucle(100, 500);
    const QString plancherDuSéjour =
        plancherÀLui + maison.types.plancher.entrée.mid(maison.types.plancher.entrée.lastIndexOf(QStringLiteral(", (")));

    const struct {
        const char* nom;
        QString fichier;
        bool sousPlancherChauffant;
        bool nouveauAprès;
    } cas[] = {
        {"la maison sous plancher chauffant", sousPlancher, true, true},
        {"la maison sous plancher chauffant, rouverte", sousPlancher, true, false},
        {"la maison sous radiateurs, ouverte juste après elle", sousRadiateurs, false, true},
        {"la maison aux parois d'une autre bibliothèque", autreBibliothèque, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        f.messages.vide();
        f.fichier.dialogues.prévoit(f.dossier.chemin(c.fichier));
        BoutonFichierPressé(f, BoutonFichier::ChargerDessin);
        ASSERT_EQ(plan.nombreObjets(), c.sousPlancherChauffant ? 9 : 7);
        EXPECT_EQ(plancherChauffant->isChecked(), c.sousPlancherChauffant);
        EXPECT_EQ(radiateur->isChecked(), !c.sousPlancherChauffant);

        // La chambre, ouverte puis validée telle qu'elle est : sous radiateurs, sans
        // demander de type de plancher chauffant ; le séjour montre son plancher à lui.
        QString plancherMontré;
        dialogues.pièces << [&](Frm_PiecesIdentification& p) { plancherMontré = p.plancher()->currentText(); };
        const int piècesMenées = dialogues.piècesMenées;
        f.propriétésDe(HorsDeLaBoucle.x(), HorsDeLaBoucle.y());
        ASSERT_EQ(dialogues.piècesMenées, piècesMenées + 1);
        if (QString(c.nom).contains(QStringLiteral("autre bibliothèque"))) {
            EXPECT_EQ(plancherMontré, plancherDuSéjour);
        } else {
            EXPECT_EQ(plancherMontré, maison.types.plancher.entrée);
        }
        if (!c.sousPlancherChauffant) {
            f.propriétésDe(DansLaChambre.x(), DansLaChambre.y());
            EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        }
        f.touche(Qt::Key_Escape);
        if (!c.nouveauAprès)
            continue;

        // « Nouveau dessin » : ce que donne un programme qui démarre.
        BoutonFichierPressé(f, BoutonFichier::NouveauDessin);
        ASSERT_EQ(plan.nombreObjets(), 0);
        const Relevé nouveau = CeQueTientLeDessin(f);
        EXPECT_TRUE(nouveau == neuf) << Écarts(nouveau, neuf);
        const Relevé dialoguesNouveaux = CeQueMontrentSesDialogues(f, dialogues);
        EXPECT_TRUE(dialoguesNouveaux == dialoguesNeufs) << Écarts(dialoguesNouveaux, dialoguesNeufs);
        // Le dessin enregistré ne nomme aucune paroi du dessin d'avant.
        const QString enregistré = DécodeTexteFichier(f.enregistreSous(QStringLiteral("Nouveau.vec")));
        EXPECT_FALSE(enregistré.contains(plancherÀLui));
        EXPECT_FALSE(enregistré.contains(Désignation(maison.types.plancher.entrée)));
        EXPECT_FALSE(enregistré.contains(Désignation(maison.types.plafond.entrée)));
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_nouveau_dessin_sans_passe
