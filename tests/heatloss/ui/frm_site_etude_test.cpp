#include "heatloss/ui/frm_site_etude.h"

#include "core/drapeaux_traitement.h"
#include "heatloss/etude_deperditions.h"
#include "core/messages.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/site.h"
#include "heatloss/ui/frm_distance_mer.h"
#include "tests/heatloss/dossier_site.h"
#include "tests/heatloss/ui/dialogue_modal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace essai_frm_site_etude {

namespace {

using namespace DispositionPertes;

QStringList éléments(const QComboBox* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i)
        t << liste->itemText(i);
    return t;
}

struct Essai : SiteEssai {
    Essai()
    {
        dossier.commune("Bretagne", "Morbihan", "Vannes", DossierSite::fiche("Vannes", "56000", "47.66", "-2.76", "30"));
    }
};

TEST(FenetreSite, ChoixSuccessifs)
{
    Essai e;
    Frm_SiteEtude f(e.étude, e.drapeaux, e.messages, [&] { ++e.recalculs; });
    f.show();
    EXPECT_EQ(éléments(f.listeRégions()), QStringList({"Bretagne", "Provence-Alpes-Côte d'Azur"}));
    EXPECT_EQ(f.listeRégions()->currentIndex(), -1);
    EXPECT_EQ(f.listeDépartements()->count(), 0);

    // Par la liste, comme l'utilisateur : la région, puis le département, puis la commune.
    f.listeRégions()->activated(1);
    EXPECT_EQ(e.étude.région(), QStringLiteral("Provence-Alpes-Côte d'Azur"));
    EXPECT_EQ(éléments(f.listeDépartements()), QStringList({"Hautes-Alpes"}));
    f.listeDépartements()->activated(0);
    EXPECT_EQ(éléments(f.listeCommunes()), QStringList({"Briançon"}));
    f.listeCommunes()->activated(0);
    EXPECT_EQ(f.boîteAltitude()->text(), QStringLiteral("1301"));
    EXPECT_EQ(f.boîteTempérature()->text(), QStringLiteral("-21"));
    EXPECT_EQ(e.étude.températureExtérieure(), QStringLiteral("-21"));
    EXPECT_EQ(f.donnéesCommune()->text(),
              QStringLiteral("Briançon, code postal 05100, latitude 44.89° N, longitude 6.63° E"));
    EXPECT_EQ(e.recalculs, 1);

    // Altitude tapée, Entrée : température recalculée avec le code postal de la commune.
    f.boîteAltitude()->setText(QStringLiteral("700"));
    QTest::keyClick(f.boîteAltitude(), Qt::Key_Return);
    EXPECT_EQ(f.boîteTempérature()->text(), QStringLiteral("-14"));
    EXPECT_TRUE(f.isVisible()) << "Entrée ne ferme pas la fenêtre";

    // Température tapée.
    f.boîteTempérature()->setText(QStringLiteral("-15,5"));
    QTest::keyClick(f.boîteTempérature(), Qt::Key_Return);
    EXPECT_EQ(e.étude.températureExtérieure(), QStringLiteral("-15.5"));
    EXPECT_EQ(e.recalculs, 3);

    // Une autre région efface le département et la commune.
    f.listeRégions()->activated(0);
    EXPECT_EQ(éléments(f.listeDépartements()), QStringList({"Finistère", "Morbihan"}));
    EXPECT_EQ(f.listeCommunes()->count(), 0);
    EXPECT_EQ(f.boîteTempérature()->text(), QString());
    EXPECT_TRUE(e.messages.montrés().isEmpty());
}

// Commune côtière : le dialogue de la distance à la mer s'ouvre par-dessus la fenêtre.
TEST(FenetreSite, DistanceALaMer)
{
    Essai e;
    for (int c = 5; c <= 8; ++c) {
        e.g.fixeTexte(LigneRégion, c, QStringLiteral("Bretagne"));
        e.g.fixeTexte(LigneDépartement, c, QStringLiteral("Finistère"));
    }
    Frm_SiteEtude f(e.étude, e.drapeaux, e.messages, {});
    f.show();
    EXPECT_EQ(f.listeRégions()->currentText(), QStringLiteral("Bretagne"));
    EXPECT_EQ(éléments(f.listeCommunes()), QStringList({"Brest"}));
    QuandModal<Frm_DistanceMer>([](Frm_DistanceMer* d) {
        QTest::keyClicks(d->boîte(), QStringLiteral("1,5"));
        QTest::keyClick(d->boîte(), Qt::Key_Return);
    });
    f.listeCommunes()->activated(0);
    EXPECT_EQ(f.boîteTempérature()->text(), QStringLiteral("-2"));
    // Une longitude à l'ouest s'écrit comme sur le diagramme solaire : sans signe, « O ».
    EXPECT_EQ(f.donnéesCommune()->text(),
              QStringLiteral("Brest, code postal 29200, latitude 48.39° N, longitude 4.49° O"));
}

// Un site rechargé d'un fichier, dont la région n'existe pas dans les données météo :
// la valeur reste montrée, les listes qui en dépendent sont vides ; le dossier « Météo »
// absent est dit à l'ouverture.
TEST(FenetreSite, SiteInconnuEtDonneesAbsentes)
{
    Essai e;
    for (int c = 5; c <= 8; ++c)
        e.g.fixeTexte(LigneRégion, c, QStringLiteral("../ailleurs"));
    {
        Frm_SiteEtude f(e.étude, e.drapeaux, e.messages, {});
        EXPECT_EQ(f.listeRégions()->currentIndex(), -1);
        EXPECT_EQ(f.listeRégions()->placeholderText(), QStringLiteral("../ailleurs"));
        EXPECT_EQ(f.listeDépartements()->count(), 0);
        EXPECT_TRUE(e.messages.montrés().isEmpty());
    }
    QDir(e.dossier.chemin(QStringLiteral("Météo"))).removeRecursively();
    Frm_SiteEtude f(e.étude, e.drapeaux, e.messages, {});
    ASSERT_EQ(e.messages.montrés().size(), 1);
    EXPECT_EQ(e.messages.montrés().at(0).texte,
              "Le dossier des données météo « " + e.dossier.chemin("Météo") + " » est introuvable.");
    EXPECT_EQ(f.listeRégions()->count(), 0);
}

} // namespace

} // namespace essai_frm_site_etude
