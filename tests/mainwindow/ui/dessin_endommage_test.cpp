// Un dessin endommagé est nommé, ouvert par la vraie fenêtre principale comme on l'ouvre :
// « Charger un dessin » sur la maison de Grenoble en place, et la ligne de commande d'un
// programme qu'on lance. Chaque copie abîmée de la maison enregistrée est refusée avec un
// message qui nomme sa ligne et son champ (la maison en place reste telle quelle, un
// programme lancé garde son dessin neuf), ou s'ouvre avec un message qui dit ce qui a été
// remis d'aplomb :
// - les contours des pièces à 1e308, un nombre d'objets ou de lignes de la bibliothèque du
//   projet à 1e308 (les bornes dites sont celles du champ), mille octets nuls dans un nom de
//   police de la bibliothèque : refusés ;
// - un zoom de 1e300 (le plan ne se verrait pas) ou de 0 : ouverts, le zoom remis et dit ;
// - un défilement horizontal de 99 999, ou de 1e308, et une orientation du plan de 1e308 :
//   ouverts, chacun ramené dans la course de sa barre (l'orientation à celle par défaut) et
//   dit avec sa ligne, sa valeur lue et celle prise ;
// - la couleur du mur de droite à 1e308 ou à 4294967296 (au-delà de 32 bits : le mur ne se
//   verrait pas, alors que ses pertes comptent) : ouverts, le mur reprend la couleur des murs
//   extérieurs, se voit, et c'est dit avec sa ligne ;
// - un texte du plan d'une seule ligne de 50 Mo, un nom de pièce de 50 Mo dans son
//   enregistrement : ouverts, le texte coupé à la longueur d'un texte du plan, le nom à celle
//   d'un champ de pièce, et dit ;
// - des murs dont le genre de tracé « Line » est devenu « PolyLine », un enregistrement de
//   mur remplacé par 100 000 nombres : ouverts, chaque mur nommé.
// Un dessin refusé au lancement dit ce que l'on a à sa place : un nouveau dessin, vide.

#include "charge_dessin_essai.h"
#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"
#include "pixels_canevas.h"

#include "core/enregistrement_piece.h"
#include "core/genres_objets.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/fichier_dessin.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace essai_dessin_endommage {

namespace {

using namespace MaisonDeGrenoble;

// Les lignes du fichier de la maison (la i-e ligne du fichier est lignes[i − 1]).
using Lignes = QList<QByteArray>;
using ChargeDessin::LigneObjet;
void Remplace(Lignes& lignes, int ligne, const QByteArray& contenu)
{
    lignes[ligne - 1] = contenu + '\r';
}

// La ligne du fichier de la bibliothèque de parois du projet (son nombre de lignes) : après
// les 7 objets, les 19 lignes de la fin du dessin, les 50 du site, le recueil des parois (sa
// taille sur deux lignes, puis ses cellules), les 500 de la grille des baies et les 15 des
// valeurs par défaut.
int LigneBibliothèque(const Lignes& lignes)
{
    const int recueil = LigneObjet(8, 0) + 19 + 50;
    const int cellules = lignes.value(recueil - 1).trimmed().toInt() * lignes.value(recueil).trimmed().toInt();
    return recueil + 2 + cellules + 500 + 15;
}

struct Endommagement {
    const char* nom;
    std::function<void(Lignes&)> abîme;
    // Refusé : la raison du refus, telle que le message la donne ; sinon vide.
    std::function<QString(const Lignes&)> refus;
    // Ouvert : le message qui dit ce qui a été remis d'aplomb ou ce qui ne se lit pas, et ce
    // que l'étude ouverte montre.
    QString message;
    std::function<void(const Etude&)> ouvert;
    // Ouvert par « Charger un dessin » : le mur de droite (sans baie) se voit-il sur le canevas ?
    bool murDeDroiteVu = false;
};

const QString TêteEndommagé = QStringLiteral("Le fichier de dessin est endommagé : ");

QString CentMilleNombres()
{
    QString t;
    for (int i = 1; i <= 100000; ++i)
        t += QString::number(i) + QStringLiteral("£");
    return t;
}

// Un texte du plan d'une seule ligne de 50 Mo, ajouté en objet 8 : seize lignes de plus
// après la chambre, le nombre d'objets porté à 8.
constexpr int LongueurTexteÉnorme = 50 * 1024 * 1024;
void AjouteUnTexteÉnorme(Lignes& l)
{
    Remplace(l, 2, "8");
    Lignes texte = {"0", "0", "150", "100", "0", "1", "\"Texte\"", "\"1\"",
                    '"' + QByteArray(LongueurTexteÉnorme, 'a') + '"'};
    while (texte.size() < 16)
        texte << "\"\"";
    for (qsizetype i = 0; i < texte.size(); ++i)
        l.insert(LigneObjet(8, 0) - 1 + i, texte[i] + '\r');
}

// Le message d'une couleur de mur au-delà de 32 bits (le mur de droite, objet 2).
QString CouleurRemplacée(const char* lue)
{
    return QStringLiteral("La couleur ou l'épaisseur d'un objet du dessin ne se trace pas : le plan ne le montrerait "
                          "pas, alors que ses calculs le comptent. Elle est remplacée, et l'objet est montré.\n"
                          "- l'objet n° 2 (« Mur Extérieur ») : sa couleur (ligne %1 du fichier) vaut %2, hors des "
                          "couleurs permises (-2147483648 à 2147483647) ; il prend 9498256, la couleur de son type.")
        .arg(LigneObjet(2, 4))
        .arg(QLatin1StringView(lue));
}

QList<Endommagement> Endommagements()
{
    const QString horsDuPlan = QStringLiteral("hors des bornes permises (-1000000000000 à 1000000000000)");
    // La dernière ligne du fichier, l'orientation du plan.
    const int ligneOrientation = int(Maison().dessin.count('\n'));
    const int ligneDéfilementH = LigneObjet(8, 0);
    return {
        {"les contours des pièces à 1e308",
         [](Lignes& l) {
             for (int pièce : {Séjour, Chambre})
                 for (int champ = 0; champ < 4; ++champ)
                     Remplace(l, LigneObjet(pièce, champ), "\"1e308$1e308$1e308$1e308$\"");
         },
         [horsDuPlan](const Lignes&) {
             return TêteEndommagé + "la ligne 1 (X1) de l'objet 6, entrée 1 de sa liste, vaut 1E+308, " + horsDuPlan
                    + " (ligne 83 du fichier).";
         },
         {},
         {}},
        {"le nombre d'objets à 1e308", [](Lignes& l) { Remplace(l, 2, "1e308"); },
         [](const Lignes&) {
             return TêteEndommagé
                    + "le nombre d'objets vaut 1E+308, hors des bornes permises (0 à 32766) (ligne 2 du fichier).";
         },
         {},
         {}},
        {"le nombre de lignes de la bibliothèque du projet à 1e308",
         [](Lignes& l) { Remplace(l, LigneBibliothèque(l), "1e308"); },
         [](const Lignes& l) {
             return TêteEndommagé
                    + QStringLiteral("le nombre de lignes de la bibliothèque de parois du projet vaut 1E+308, hors des "
                                     "bornes permises (0 à 2147483647) (ligne %1 du fichier).")
                          .arg(LigneBibliothèque(l));
         },
         {},
         {}},
        {"mille octets nuls dans un nom de police de la bibliothèque du projet",
         // La police de la première cellule : après sa taille (deux lignes) et le gras,
         // l'alignement, la couleur de fond et l'italique de son format.
         [](Lignes& l) { Remplace(l, LigneBibliothèque(l) + 6, '"' + QByteArray(1000, '\0') + '"'); },
         [](const Lignes& l) {
             return TêteEndommagé
                    + QStringLiteral("la cellule (ligne 0, colonne 0) de la bibliothèque de parois du projet, police "
                                     "tient un caractère de contrôle (U+0000), qu'aucun nom de police ne porte (ligne "
                                     "%1 du fichier).")
                          .arg(LigneBibliothèque(l) + 6);
         },
         {},
         {}},
        {"un zoom de 1e300", [](Lignes& l) { Remplace(l, 1, "1e300"); }, {},
         QStringLiteral("Le zoom du dessin (ligne 1 du fichier) vaut 1E+300, hors des zooms permis (1 à 1000) : le plan "
                        "est montré au zoom 5, celui d'un nouveau dessin."),
         [](const Etude& e) {
             EXPECT_EQ(e.plan.vue.Zoom(), 5);
             EXPECT_EQ(e.plan.nombreObjets(), 7);
         },
         true},
        {"un zoom de 0", [](Lignes& l) { Remplace(l, 1, "0"); }, {},
         QStringLiteral("Le zoom du dessin (ligne 1 du fichier) vaut 0, hors des zooms permis (1 à 1000) : le plan est "
                        "montré au zoom 1, le plus petit."),
         [](const Etude& e) { EXPECT_EQ(e.plan.vue.Zoom(), 1); }, true},
        {"un défilement horizontal de 99 999", [ligneDéfilementH](Lignes& l) { Remplace(l, ligneDéfilementH, "99999"); },
         {},
         QStringLiteral("Le défilement horizontal du dessin (ligne %1 du fichier) vaut 99999, hors de la course de sa "
                        "barre (0 à 31560) : le plan est montré au défilement horizontal 31560.")
             .arg(ligneDéfilementH),
         [](const Etude& e) {
             EXPECT_EQ(e.plan.vue.DéfilementH, 31560);
             EXPECT_EQ(e.plan.nombreObjets(), 7);
         },
         false},
        {"un défilement horizontal de 1e308", [ligneDéfilementH](Lignes& l) { Remplace(l, ligneDéfilementH, "1e308"); },
         {},
         QStringLiteral("Le défilement horizontal du dessin (ligne %1 du fichier) vaut 1E+308, hors de la course de sa "
                        "barre (0 à 31560) : le plan est montré au défilement horizontal 31560.")
             .arg(ligneDéfilementH),
         [](const Etude& e) { EXPECT_EQ(e.plan.vue.DéfilementH, 31560); }, false},
        {"une orientation du plan de 1e308",
         [ligneOrientation](Lignes& l) { Remplace(l, ligneOrientation, "1e308"); }, {},
         QStringLiteral("L'orientation du plan (ligne %1 du fichier) vaut 1E+308 dixièmes de degré, hors de la course "
                        "de sa barre (-50 à 3650) : le plan prend l'orientation par défaut, 0, le Nord en haut.")
             .arg(ligneOrientation),
         [](const Etude& e) {
             EXPECT_EQ(e.solaire.orientation, 0);
             EXPECT_EQ(e.plan.nombreObjets(), 7);
         },
         true},
        {"la couleur du mur de droite à 1e308", [](Lignes& l) { Remplace(l, LigneObjet(2, 4), "1e308"); }, {},
         CouleurRemplacée("1E+308"), [](const Etude& e) { EXPECT_EQ(e.plan.ObjetCouleur.at(2), Valeur(9498256.0)); },
         true},
        {"la couleur du mur de droite à 4294967296", [](Lignes& l) { Remplace(l, LigneObjet(2, 4), "4294967296"); },
         {}, CouleurRemplacée("4294967296"),
         [](const Etude& e) { EXPECT_EQ(e.plan.ObjetCouleur.at(2), Valeur(9498256.0)); }, true},
        {"un texte du plan d'une ligne de 50 Mo", AjouteUnTexteÉnorme, {},
         QStringLiteral("Un texte du dessin est plus long qu'un texte du plan ne peut l'être (10000 caractères) : il "
                        "est coupé à ses 10000 premiers caractères.\n"
                        "- le texte de l'objet n° 8 (ligne %1 du fichier) tient %2 caractères.")
             .arg(LigneObjet(8, 8))
             .arg(LongueurTexteÉnorme),
         [](const Etude& e) {
             ASSERT_EQ(e.plan.nombreObjets(), 8);
             EXPECT_EQ(e.plan.ObjetType.at(8).texte(), QString(LongueurMaximaleTexte, u'a'));
         },
         true},
        {"un nom du séjour de 50 Mo dans son enregistrement de pièce",
         [](Lignes& l) {
             // Le nom, le troisième champ : entre le deuxième et le troisième « - ».
             QByteArray& pièce = l[LigneObjet(Séjour, 13) - 1];
             const qsizetype début = pièce.indexOf('-', pièce.indexOf('-') + 1) + 1;
             pièce.replace(début, pièce.indexOf('-', début) - début, QByteArray(LongueurTexteÉnorme, 'a'));
         },
         {},
         QStringLiteral("Un champ d'un enregistrement de pièce du dessin est plus long qu'une pièce ne peut le tenir "
                        "(32767 caractères) : il est coupé à ses 32767 premiers caractères.\n"
                        "- l'enregistrement de pièce de l'objet n° %1 (ligne %2 du fichier) : le nom de la pièce tient "
                        "%3 caractères.")
             .arg(Séjour)
             .arg(LigneObjet(Séjour, 13))
             .arg(LongueurTexteÉnorme),
         [](const Etude& e) {
             const std::optional<EnregistrementPièce> p = LitEnregistrementPièce(e.plan.ObjetPièce.at(Séjour));
             ASSERT_TRUE(p);
             EXPECT_EQ(p->nom, QString(LongueurMaximaleChampPièce, u'a'));
             EXPECT_EQ(p->température, QStringLiteral("20"));
         },
         true},
        {"des murs tracés « PolyLine »",
         [](Lignes& l) {
             for (int mur = 1; mur <= 5; ++mur)
                 Remplace(l, LigneObjet(mur, 6), "\"PolyLine\"");
         },
         {},
         QStringLiteral("5 objets du dessin ne se lisent pas : ils ne sont pas montrés sur le plan et, murs ou "
                        "cloisons, ils ne comptent dans aucune pièce ni aucune perte de chaleur. Les tracer de nouveau, "
                        "puis enregistrer le dessin.\n"
                        "- l'objet n° 1 (« Mur Extérieur ») : son genre de tracé « PolyLine » n'est pas celui de son "
                        "type (« Line »).\n"
                        "- l'objet n° 2 (« Mur Extérieur ») : son genre de tracé « PolyLine » n'est pas celui de son "
                        "type (« Line »).\n"
                        "- l'objet n° 3 (« Mur Extérieur ») : son genre de tracé « PolyLine » n'est pas celui de son "
                        "type (« Line »).\n"
                        "- l'objet n° 4 (« Mur Extérieur ») : son genre de tracé « PolyLine » n'est pas celui de son "
                        "type (« Line »).\n"
                        "- l'objet n° 5 (« Cloison ») : son genre de tracé « PolyLine » n'est pas celui de son type "
                        "(« Line »)."),
         [](const Etude& e) { EXPECT_EQ(e.plan.ObjetPrimitive.at(1).texte(), QStringLiteral("PolyLine")); }, false},
        {"un enregistrement de mur remplacé par 100 000 nombres",
         [](Lignes& l) { Remplace(l, LigneObjet(1, 9), EnWindows1252(u'"' + CentMilleNombres() + u'"')); }, {},
         QStringLiteral("L'enregistrement de paroi d'un mur du dessin ne se découpe pas en parties : le mur est montré "
                        "sur le plan, mais ses pertes de chaleur ne sont pas comptées. Lui redonner sa paroi (un clic "
                        "sur le mur, puis « Propriétés »), puis enregistrer le dessin.\n"
                        "- le mur n° 1 (« Mur Extérieur ») : « 1£2£3£4£5£6£7£8£9£10£11£12£13£14£15£16£1… »."),
         [](const Etude& e) { EXPECT_EQ(e.plan.ObjetParoi.at(1), CentMilleNombres()); }, true},
    };
}

// Le message d'un fichier refusé, tel que la fenêtre le montre, avec ce que l'on garde.
const QString DessinGardé = QStringLiteral("Le dessin en cours est gardé.");
const QString NouveauDessinVide = QStringLiteral("Ombrelis s'ouvre sur un nouveau dessin, vide.");
QString MessageDeRefus(const QString& fichier, const QString& raison, const QString& gardé)
{
    return QStringLiteral("Erreur constatée \nLe fichier « %1 » ne peut pas être ouvert. %2 %3").arg(fichier, raison, gardé);
}

const QString NomAbîmé = QStringLiteral("maison abîmée.vec");

} // namespace

// « Charger un dessin », la maison de Grenoble en place : chaque copie abîmée est refusée et
// la maison reste telle quelle (son plan, ses pertes, son nom), ou s'ouvre avec son message.
TEST(DessinEndommagé, ChargerUnDessinLeNommeEtGardeLeDessinEnPlace)
{
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); }, Maison().dessin);
    MèneDialogues dialogues;
    const QString maison = f.dossier.chemin(QStringLiteral("dessin.vec"));
    const Lignes lignes = Maison().dessin.split('\n');
    ASSERT_EQ(lignes.value(LigneObjet(6, 6) - 1), QByteArray("\"PolyLine\"\r"));
    ASSERT_EQ(lignes.value(LigneObjet(1, 6) - 1), QByteArray("\"Line\"\r"));
    // « Charger un dessin » : au dessin ouvert que le recalcul a changé, la question de
    // l'enregistrer reçoit « Non ».
    const auto charge = [&](const QString& chemin) { ChargeDessin::Charge(f, chemin); };
    const QString& question = ChargeDessin::QuestionSauvegarder;
    for (const Endommagement& e : Endommagements()) {
        SCOPED_TRACE(e.nom);
        Lignes abîmées = lignes;
        e.abîme(abîmées);
        f.dossier.écritOctets(NomAbîmé, abîmées.join('\n'));
        const QByteArray avant = ÉcritFichierDessin(f.étude);
        const QString titre = f.fenêtre.windowTitle();
        ASSERT_EQ(titre, maison);
        charge(f.dossier.chemin(NomAbîmé));
        if (e.refus) {
            EXPECT_EQ(f.messages.textes(), QStringList{MessageDeRefus(NomAbîmé, e.refus(abîmées), DessinGardé)});
            EXPECT_TRUE(ÉcritFichierDessin(f.étude) == avant) << "le dessin en place a changé";
            EXPECT_EQ(f.fenêtre.windowTitle(), titre);
            EXPECT_FALSE(f.fenêtre.logique().dessinModifié());
            EXPECT_EQ(PertesMontrées(f), Maison().pertes);
            continue;
        }
        const QStringList textes = f.messages.textes();
        EXPECT_TRUE(textes.contains(e.message)) << textes.join(u'|').toStdString();
        EXPECT_FALSE(textes.contains(question));
        EXPECT_EQ(f.fenêtre.windowTitle(), f.dossier.chemin(NomAbîmé));
        e.ouvert(f.étude);
        // Le plan se voit à la vue que le dessin ouvert a prise (un zoom de 1e300 le mettrait
        // hors du canevas) ; un mur que le plan ne sait pas tracer ne se voit pas.
        EXPECT_EQ(PeintEn(f, 1000, 300, Couleur(9498256)), e.murDeDroiteVu);
        // La maison rouverte pour le cas suivant.
        charge(maison);
        QStringList àLaMaison = f.messages.textes();
        àLaMaison.removeAll(question);
        ASSERT_TRUE(àLaMaison.isEmpty()) << àLaMaison.join(u'|').toStdString();
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

// La ligne de commande d'un programme qu'on lance : chaque copie abîmée est refusée, et le
// programme garde le dessin neuf qu'il montre, ou s'ouvre avec son message.
TEST(DessinEndommagé, LaLigneDeCommandeLeNommeEtGardeLeDessinNeuf)
{
    const Lignes lignes = Maison().dessin.split('\n');
    // Le dossier programme d'essai, sans fenêtre d'accueil au lancement.
    DossierEssai dossier;
    ÉcritLaFiche(dossier);
    QByteArray ini = dossier.lit(QStringLiteral("Dideveraviva.ini"));
    ini.chop(QByteArray("0\r\n").size());
    dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), ini + "4\r\n");
    const QString chemin = dossier.chemin(NomAbîmé);
    for (const Endommagement& e : Endommagements()) {
        SCOPED_TRACE(e.nom);
        Lignes abîmées = lignes;
        e.abîme(abîmées);
        dossier.écritOctets(NomAbîmé, abîmées.join('\n'));
        Etude étude;
        MessagesScriptés messages;
        Frm_Principale fenêtre(étude, messages);
        FichierDessinEssai fichier(fenêtre.logique());
        fenêtre.lance(u'"' + chemin + u'"');
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fenêtre.dessinEnAttente(); }, 5000));
        QApplication::processEvents();
        if (e.refus) {
            EXPECT_EQ(messages.textes(), QStringList{MessageDeRefus(NomAbîmé, e.refus(abîmées), NouveauDessinVide)});
            EXPECT_EQ(étude.plan.nombreObjets(), 0);
            EXPECT_EQ(fenêtre.windowTitle(), TitreProgramme());
            continue;
        }
        EXPECT_TRUE(messages.textes().contains(e.message)) << messages.textes().join(u'|').toStdString();
        EXPECT_EQ(fenêtre.windowTitle(), QFileInfo(chemin).absoluteFilePath());
        e.ouvert(étude);
    }
}

} // namespace essai_dessin_endommage
