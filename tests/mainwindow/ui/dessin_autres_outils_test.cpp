// Un dessin tel que d'autres outils le laissent, ouvert par « Charger un dessin » dans la
// vraie fenêtre principale, la maison de Grenoble en place : privé de sa fin de ligne finale,
// précédé d'une marque d'ordre, gardé en UTF-16 ou en UTF-8, il s'ouvre comme la maison
// enregistrée, sans un mot ; ses « € », « œ » et « – », que le fichier du dessin tient, se
// lisent et s'écrivent tels quels, sans un mot non plus. Ce qu'il a de plus est dit : les
// caractères que son fichier ne tient pas (devenus « ? »), l'image de fond qu'il nomme et qui
// n'est pas là (son nom, ce qu'il advient, ce qu'il faut faire). Un dessin vraiment coupé
// dans sa dernière ligne est refusé, et c'est dit ; la maison reste en place.

#include "charge_dessin_essai.h"
#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"

#include "core/cp1252.h"
#include "core/dossier_programme.h"
#include "mainwindow/fichier_dessin.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace essai_dessin_autres_outils {

namespace {

using namespace MaisonDeGrenoble;

using ChargeDessin::Charge;
using ChargeDessin::LigneObjet;

// Le chemin de l'image de fond : la treizième ligne de la fin du dessin, après les 7 objets.
const int LigneImageFond = LigneObjet(8, 0) + 12;

QByteArray AvecLigne(const QByteArray& dessin, int numéro, const QByteArray& contenu)
{
    QList<QByteArray> lignes = dessin.split('\n');
    lignes[numéro - 1] = contenu + '\r';
    return lignes.join('\n');
}

QByteArray EnUtf16(const QByteArray& windows1252)
{
    const QString texte = DepuisWindows1252(windows1252);
    return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(texte.utf16()), texte.size() * 2);
}

// Le même texte en UTF-16 gros-boutiste, marqué.
QByteArray EnUtf16GrosBoutiste(const QString& texte)
{
    QByteArray octets("\xFE\xFF");
    for (const QChar c : texte)
        octets.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return octets;
}

// Le dessin où le séjour s'appelle « Séjour € œ – sud » : des caractères que Windows-1252
// tient, mais sur deux octets ou plus en UTF-8 et en UTF-16.
QString AvecSéjourEuro(const QByteArray& windows1252)
{
    return DepuisWindows1252(windows1252).replace(QStringLiteral("-Séjour-"), QStringLiteral("-Séjour € œ – sud-"));
}

struct Copie {
    const char* nom;
    std::function<QByteArray(const QByteArray&)> laissée;
    // Les messages de l'ouverture ; un refus ne change rien au dessin en place.
    std::function<QStringList(const DossierEssai&)> messages;
    bool refusée = false;
    // Le nom du séjour que la grille des propriétés montre, le dessin ouvert.
    QString séjour = QStringLiteral("Séjour");
    // Ce que le dessin ouvert écrit de nouveau, en octets Windows-1252 (vide : rien à voir).
    QByteArray écrit = {};
};

const QString NomCopie = QStringLiteral("maison laissée.vec");

} // namespace

TEST(DessinAutresOutils, OuvertCommeLaMaisonOuDitCeQuiManque)
{
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); }, Maison().dessin);
    MèneDialogues dialogues;
    const QByteArray& maison = Maison().dessin;
    ASSERT_TRUE(maison.endsWith("\r\n"));
    const int ligneOrientation = int(maison.count('\n'));
    const auto aucun = [](const DossierEssai&) { return QStringList(); };
    const QList<Copie> copies = {
        {"sans sa fin de ligne finale", [](const QByteArray& d) { return d.chopped(2); }, aucun},
        {"une marque d'ordre UTF-8 devant le Windows-1252",
         [](const QByteArray& d) { return QByteArray("\xEF\xBB\xBF") + d; }, aucun},
        {"en UTF-16, marqué, sans fin de ligne finale", [](const QByteArray& d) { return EnUtf16(d.chopped(2)); },
         aucun},
        {"en UTF-8, le séjour nommé avec « Ω » et « → »",
         [](const QByteArray& d) {
             return DepuisWindows1252(d).replace(QStringLiteral("-Séjour-"), QStringLiteral("-Séjour Ω → sud-")).toUtf8();
         },
         [](const DossierEssai&) {
             return QStringList{QStringLiteral(
                 "Le dessin tient des caractères que son fichier, qui s'écrit en Windows-1252, ne peut pas garder : "
                 "« Ω » (ligne %1), « → » (ligne %1). Chacun y est remplacé par « ? », comme l'enregistrement "
                 "l'écrirait ; les noms et les textes qui les portaient sont à revoir.")
                                    .arg(LigneObjet(Séjour, 13))};
         },
         false, QStringLiteral("Séjour ? ? sud")},
        // « € », « œ » et « – » sont de la page : rien n'est remplacé, et rien n'est dit.
        {"en UTF-8 sans marque, le séjour nommé avec « € », « œ » et « – »",
         [](const QByteArray& d) { return AvecSéjourEuro(d).toUtf8(); }, aucun, false,
         QStringLiteral("Séjour € œ - sud"), "-S\xE9jour \x80 \x9C \x96 sud-"},
        {"en UTF-8 marqué, le séjour nommé avec « € », « œ » et « – »",
         [](const QByteArray& d) { return QByteArray("\xEF\xBB\xBF") + AvecSéjourEuro(d).toUtf8(); }, aucun, false,
         QStringLiteral("Séjour € œ - sud"), "-S\xE9jour \x80 \x9C \x96 sud-"},
        {"en UTF-16 petit-boutiste, le séjour nommé avec « € », « œ » et « – »",
         [](const QByteArray& d) { return EnUtf16(EnWindows1252(AvecSéjourEuro(d))); }, aucun, false,
         QStringLiteral("Séjour € œ - sud"), "-S\xE9jour \x80 \x9C \x96 sud-"},
        {"en UTF-16 gros-boutiste, le séjour nommé avec « € », « œ » et « – »",
         [](const QByteArray& d) { return EnUtf16GrosBoutiste(AvecSéjourEuro(d)); }, aucun, false,
         QStringLiteral("Séjour € œ - sud"), "-S\xE9jour \x80 \x9C \x96 sud-"},
        {"son image de fond absente",
         [](const QByteArray& d) { return AvecLigne(d, LigneImageFond, "\"C:\\Ombrelis\\DessinPlans\\rdc.bmp\""); },
         [](const DossierEssai& d) {
             return QStringList{QStringLiteral(
                 "L'image de fond du dessin, « rdc.bmp », est introuvable dans le dossier « %1 », où Ombrelis garde "
                 "les images importées. Le dessin s'ouvre sans elle, et le prochain enregistrement ne la nommera "
                 "plus.\n\n"
                 "Pour la retrouver, remettre le fichier « rdc.bmp » dans ce dossier, puis rouvrir le dessin avant de "
                 "l'enregistrer ; ou l'importer de nouveau par le bouton « Importer une image en fond de plan. ».")
                                    .arg(QDir::toNativeSeparators(d.chemin(QStringLiteral("DessinPlans"))))};
         }},
        {"coupé dans sa dernière ligne, une orientation négative",
         [ligneOrientation](const QByteArray& d) { return AvecLigne(d, ligneOrientation, "-35").chopped(4); },
         [](const DossierEssai&) {
             return QStringList{QStringLiteral("Erreur constatée \nLe fichier « %1 » ne peut pas être ouvert. Le "
                                               "fichier de dessin est endommagé : sa dernière ligne, l'orientation du "
                                               "plan, est coupée (« - »). Le dessin en cours est gardé.")
                                    .arg(NomCopie)};
         },
         true},
    };
    const QString enPlace = f.dossier.chemin(QStringLiteral("dessin.vec"));
    for (const Copie& c : copies) {
        SCOPED_TRACE(c.nom);
        f.dossier.écritOctets(NomCopie, c.laissée(maison));
        const QByteArray avant = ÉcritFichierDessin(f.étude);
        EXPECT_EQ(Charge(f, f.dossier.chemin(NomCopie)), c.messages(f.dossier));
        if (c.refusée) {
            EXPECT_TRUE(ÉcritFichierDessin(f.étude) == avant) << "le dessin en place a changé";
            EXPECT_EQ(f.fenêtre.windowTitle(), enPlace);
            continue;
        }
        EXPECT_EQ(f.fenêtre.windowTitle(), f.dossier.chemin(NomCopie));
        EXPECT_EQ(PertesMontrées(f), Maison().pertes);
        f.clic(DansLeSéjour.x(), DansLeSéjour.y());
        EXPECT_EQ(Propriété(f.étude, LibellesProprietes::Nom), c.séjour);
        if (!c.écrit.isEmpty()) {
            EXPECT_TRUE(ÉcritFichierDessin(f.étude).contains(c.écrit)) << "le séjour ne s'écrit pas tel qu'il est lu";
        }
        f.touche(Qt::Key_Escape);
        EXPECT_TRUE(f.étude.plan.CheminImageFond.isEmpty());
        // La maison rouverte pour le cas suivant.
        ASSERT_TRUE(Charge(f, enPlace).isEmpty());
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

} // namespace essai_dessin_autres_outils
