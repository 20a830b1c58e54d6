// Le clic de sélection et ce qu'il montre dans la grille des propriétés (lignes, murs et
// leurs parties, tubes, textes, pièces), les infobulles de la grille, le bouton
// « Propriétés », et la recherche de la pièce sous un point.

#include "editeur_essai.h"
#include "plan_essai.h"

#include "core/enregistrement_paroi.h"
#include "core/genres_objets.h"

namespace essai_selection {

namespace {

using B = BoutonBarre;

const QString Béton = QStringLiteral("Béton, (0.45 W/m².K)");
const QString Brique = QStringLiteral("Brique, (0.30 W/m².K)");
const QString Fenêtre = QStringLiteral("Fenêtre, (1.40 W/m².K)");
const QString Porte = QStringLiteral("Porte, (2.00 W/m².K)");
const QString PorteFenêtre = QStringLiteral("Porte-fenêtre, (1.80 W/m².K)");

// Une partie de paroi : ses baies sont les premières lignes de la grille des baies.
PartieParoi Partie(int k, const QString& type, const QString& h1, const QString& h2, const QString& h3,
                   const QString& tau, const QList<std::pair<QString, QString>>& baies)
{
    PartieParoi p{k, type, h1, h2, h3, tau, {}};
    for (int i = 0; i < CellulesGrilleBaies; ++i)
        p.cellules.append(QString());
    for (qsizetype i = 0; i < baies.size(); ++i) {
        p.cellules[i * ColonnesGrilleBaies] = baies[i].first;
        p.cellules[i * ColonnesGrilleBaies + 1] = baies[i].second;
    }
    return p;
}

QString Paroi(const QList<PartieParoi>& parties)
{
    return *ÉcritParoi(parties);
}

// Les textes des colonnes 0 et 1 des lignes de..à de la grille.
QList<QStringList> Lignes(const Grille& g, int de, int à)
{
    QList<QStringList> l;
    for (int r = de; r <= à; ++r)
        l.append({g.texte(r, 0), g.texte(r, 1)});
    return l;
}

// Le mur de l'exemple : 5 m de long (500 unités du plan), trois parties.
int MurTroisParties(ÉditeurEssai& e)
{
    const int k = Ajoute(e.plan, Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), 0, 0, 500, 0, 9498256, 4));
    e.plan.ObjetParoi[k] = Paroi({
        Partie(k, Béton, QStringLiteral("2.40"), QStringLiteral("2.50"), QStringLiteral("2.60"), QStringLiteral("0.80"),
               {{Fenêtre, QStringLiteral("2")}}),
        Partie(k, Brique, QString(), QStringLiteral("2.70"), QStringLiteral("2.80"), QStringLiteral("1.00"),
               {{Fenêtre, QStringLiteral("1")}, {QStringLiteral("Inconnue"), QStringLiteral("1")}}),
        Partie(k, Béton, QStringLiteral("2.40"), QStringLiteral("2.40"), QStringLiteral("2.40"), QStringLiteral("0.80"), {}),
    });
    e.plan.ObjetBaies[k] = Fenêtre + QStringLiteral("£2£") + Porte + QStringLiteral("£0£") + PorteFenêtre
                           + QStringLiteral("£1£");
    e.port.surfacesBaies.insert(Fenêtre, 1.2);
    return k;
}

QList<QPointF> Carré(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
}

} // namespace

TEST(SelectionClic, LignesDuMurDansLaGrille)
{
    ÉditeurEssai e;
    const int k = MurTroisParties(e);
    e.clicPlan(250, 0);

    EXPECT_EQ(e.plan.ObjetSélectionné, k);
    EXPECT_TRUE(e.port.boutonPropriétés);
    EXPECT_TRUE(e.port.barreParties);
    EXPECT_EQ(e.port.maximumParties, 3);
    const QList<QStringList> attendu = {
        {"Propriétés :", ""},
        {"Nom Partie 1", "Paroi ext."},
        {"Long (m)", "5.000"},
        {"Angle (°)", "0.000"},
        {"HSP XY1 (m)", "2.40"},
        {"HSP moy. (m)", "2.50"},
        {"HSP XY2 (m)", "2.60"},
        {"Baie n° 1 (nb)", "2"},
        {"Baie n° 3 (nb)", "1"},
        {"Surface brute (m²)", "12.50"},
        {"Surface nette (m²)", "10.10"},
        {"Coef. U (W/m².K)", "0.45"},
        {"Coef. Tau", "0.80"},
        {"", ""},
    };
    EXPECT_EQ(Lignes(e.propriétés, 0, 13), attendu);
    EXPECT_EQ(e.propriétés.format(9, 1).alignement, AlignementCellule::DroiteCentre);
    EXPECT_EQ(e.port.aide, QStringLiteral("Élément sélectionné : Paroi ext. (1). Touche Tab pour changer mur extérieur "
                                          "en mur intérieur ou inversement. Commande \"Propriétés\" pour afficher les "
                                          "caractéristiques et les modifier.\r\nClic droit pour annuler la sélection."));
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);

    // La barre des parties : la partie 2, son champ vide ne décale pas les hauteurs, la
    // baie d'un type inconnu prend la surface du type précédent.
    e.port.typesBaies = 2;
    e.session.HScroll1_Change(2);
    const QList<QStringList> partie2 = {
        {"Nom Partie 2", "Paroi ext."},
        {"Long (m)", "5.000"},
        {"Angle (°)", "0.000"},
        {"HSP XY1 (m)", ""},
        {"HSP moy. (m)", "2.70"},
        {"HSP XY2 (m)", "2.80"},
        {"Baie type 1 (nb)", "1"},
        {"Baie type 2 (nb)", "1"},
        {"Surface brute (m²)", "13.50"},
        {"Surface nette (m²)", "11.10"},
        {"Coef. U (W/m².K)", "0.30"},
        {"Coef. Tau", "1.00"},
        {"", ""},
    };
    EXPECT_EQ(Lignes(e.propriétés, 1, 13), partie2);
    // Une partie qui n'existe pas : la ligne 0 seule reste.
    e.session.HScroll1_Change(4);
    EXPECT_EQ(e.propriétés.texte(0, 0), QStringLiteral("Propriétés :"));
    EXPECT_EQ(Lignes(e.propriétés, 1, 2), (QList<QStringList>{{"", ""}, {"", ""}}));
}

TEST(SelectionClic, InfobullesDeLaGrille)
{
    ÉditeurEssai e;
    MurTroisParties(e);
    e.clicPlan(250, 0);
    // Sans type de baie dans le projet, l'infobulle garde son texte.
    EXPECT_EQ(e.session.infoBulleGrille(1), std::nullopt);
    e.port.typesBaies = 3;
    EXPECT_EQ(e.session.infoBulleGrille(1), Béton + QStringLiteral(" ; tau : 0.80"));
    EXPECT_EQ(e.session.infoBulleGrille(7), Fenêtre);
    EXPECT_EQ(e.session.infoBulleGrille(3), QString());
    // La partie 2 montrée : la ligne 1 décrit toujours la première partie.
    e.session.HScroll1_Change(2);
    EXPECT_EQ(e.session.infoBulleGrille(1), Béton + QStringLiteral(" ; tau : 0.80"));
    // Rien de choisi : rien ne change.
    e.touche(CodeTouche::Échap);
    EXPECT_EQ(e.session.infoBulleGrille(1), std::nullopt);
}

TEST(SelectionClic, ChaqueGenreDObjet)
{
    ÉditeurEssai e;
    const int épure = Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, 0, 0, 100, -100));
    const int collecteur = Ajoute(e.plan, Ligne(TypesObjets::Collecteur, TypesObjets::Collecteur, 0, 300, 100, 300));
    const int tube = Ajoute(e.plan, Polyligne(TypesObjets::Tube, {{0, 600}, {200, 600}, {200, 800}}));
    e.plan.ObjetBoucle[tube] = QStringLiteral("Boucle 1-16x2-0-");
    const int texte = Ajoute(e.plan, Texte(QStringLiteral("Séjour"), 600, 600));
    const int pièce = Ajoute(e.plan, Polyligne(TypesObjets::Surface, Carré(1000, 0, 1400, 400), 2330219));

    // Une épure : les lignes 0 à 3, les lignes 4 et 5 vides.
    e.clicPlan(50, -50);
    EXPECT_EQ(e.plan.ObjetSélectionné, épure);
    EXPECT_EQ(Lignes(e.propriétés, 0, 5), (QList<QStringList>{{"Propriétés :", ""},
                                                               {"Nom Partie 1", ""},
                                                               {"Long (m)", "1.414"},
                                                               {"Angle (°)", "45.000"},
                                                               {"", ""},
                                                               {"", ""}}));
    EXPECT_EQ(e.port.aide, QStringLiteral("Élément sélectionné : Epure (1).\r\nClic droit pour annuler la sélection."));
    // L'objet est tenu : le clic suivant ne cherche pas.
    EXPECT_EQ(e.com().IndicePremierClic, épure);
    e.clicPlan(50, 300);
    EXPECT_EQ(e.plan.ObjetSélectionné, épure);
    e.clicPlan(50, 300, BoutonSouris::Droit);

    e.clicPlan(50, 300);
    EXPECT_EQ(e.plan.ObjetSélectionné, collecteur);
    EXPECT_EQ(e.propriétés.texte(1, 1), QStringLiteral("Collecteur"));
    e.touche(CodeTouche::Échap);

    // Un tube : sa boucle, sa longueur et le segment pris.
    e.clicPlan(200, 700);
    EXPECT_EQ(e.plan.ObjetSélectionné, tube);
    EXPECT_EQ(Lignes(e.propriétés, 0, 7), (QList<QStringList>{{"Propriétés", ""},
                                                               {"Nom", "Boucle 1"},
                                                               {"Longueur (m)", e.propriétés.texte(2, 1)},
                                                               {"Diamètre", "16x2"},
                                                               {"Nb tronçons", " 2"},
                                                               {"Nb Coudes", " 1"},
                                                               {"Sélection (m)", "2.000"},
                                                               {"", ""}}));
    EXPECT_EQ(e.port.aide, QStringLiteral("Élément sélectionné : Tube ; Tronçon : 2\r\n"));
    EXPECT_EQ(e.session.SélectionCourante(), QStringLiteral("3-2000-4000-2000-5000"));
    // Un tube n'est jamais tenu.
    EXPECT_EQ(e.com().IndicePremierClic, 0);

    // Un texte : sa boîte part de son point de placement vers la droite et le bas.
    e.clic(e.canevas(600, 600) + QPointF(30, 30));
    EXPECT_EQ(e.plan.ObjetSélectionné, texte);
    EXPECT_EQ(Lignes(e.propriétés, 0, 6), (QList<QStringList>{{"Propriétés :", ""},
                                                               {"Nom : ", "Etiquette"},
                                                               {"X1 : ", "8.000"},
                                                               {"Y1 : ", "8.000"},
                                                               {"Texte : ", "Séjour"},
                                                               {"Angle (°) : ", ""},
                                                               {"", ""}}));
    // Le second clic sur un texte tenu le met à suivre la souris.
    e.clicPlan(700, 650);
    EXPECT_EQ(e.com().PrimitiveCourante, Primitives::Texte);
    EXPECT_DOUBLE_EQ(e.plan.ObjetX2.at(texte).nombre(), 700);
    EXPECT_DOUBLE_EQ(e.plan.ObjetY2.at(texte).nombre(), 650);
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);
    e.touche(CodeTouche::Échap);

    // Une pièce : sa feuille, ses sommets.
    e.clicPlan(1200, 200);
    EXPECT_EQ(e.plan.ObjetSélectionné, pièce);
    EXPECT_EQ(e.session.SélectionCourante(), QStringLiteral("  PolyLine"));
    EXPECT_TRUE(e.port.feuillesPièce.contains(pièce));
    ASSERT_EQ(e.plan.travail.SommetsSurface.size(), 5);
    EXPECT_EQ(e.plan.travail.SommetsSurface[2].X, float(e.canevas(1400, 0).x()));
    EXPECT_EQ(e.com().IndicePremierClic, 0);
}

TEST(SelectionClic, MargeDeLaLigneEtIndiceLePlusBas)
{
    struct Cas {
        const char* quoi;
        QPointF décalage; // depuis le milieu de la ligne horizontale, unités du canevas
        int attendu;
    };
    const QList<Cas> cas = {
        {"40 au-dessus", {0, -40}, 1},
        {"60 au-dessus : hors de la boîte élargie", {0, -60}, 0},
        {"sur le prolongement, 60 au-delà du bout", {1560, 0}, 0},
        {"sur le prolongement, 40 au-delà du bout", {1540, 0}, 1},
        {"au croisement : l'indice le plus bas", {500, 0}, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ÉditeurEssai e;
        Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, 0, 0, 400, 0));
        Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, 200, -200, 200, 200));
        e.clic(e.canevas(100, 0) + c.décalage);
        EXPECT_EQ(e.session.état().sélection.objet, c.attendu);
    }
}

TEST(SelectionClic, CeQueLeClicToucheLEmporteSurLaPièce)
{
    // La pièce de 10 × 8 m, le mur du haut tracé avant elle sur son contour ; après elle, une
    // cloison en travers, un texte, un tube de boucle, un tube sans boucle, un tube double.
    // Au zoom des essais, une unité du plan fait 5 unités du canevas : la boîte élargie d'un
    // trait déborde de 10 unités du plan.
    const int mur = 1, pièce = 2, cloison = 3, texte = 4, tube = 5, tubeSansBoucle = 6, tubeDouble = 7;
    struct Cas {
        const char* quoi;
        QPointF point; // unités du plan
        QPointF décalage; // unités du canevas
        SélectionPlan::Genre genre;
        int objet;
        QString aide; // vide : non lue
        std::optional<BoutonBarre> commande = std::nullopt; // commande de modification armée avant
    };
    using G = SélectionPlan::Genre;
    const QString surface = QStringLiteral("Élément sélectionné : Surface. Cliquer");
    const QList<Cas> cas = {
        {"dans la pièce, loin de tout", {300, 300}, {}, G::Pièce, pièce, surface},
        {"sur la cloison tracée après la pièce", {600, 300}, {}, G::Segment, cloison,
         QStringLiteral("Élément sélectionné : Paroi int.")},
        {"à 9 du trait de la cloison", {609, 300}, {}, G::Segment, cloison, {}},
        {"à 11 du trait de la cloison : la pièce", {611, 300}, {}, G::Pièce, pièce, surface},
        {"sur le texte posé dans la pièce", {100, 600}, {30, 30}, G::Segment, texte,
         QStringLiteral("Élément sélectionné : Etiquette.")},
        {"sur le tube de la boucle", {800, 200}, {}, G::Segment, tube,
         QStringLiteral("Élément sélectionné : Tube ; Tronçon : 1\r\n")},
        {"sur un tube sans boucle : choisi aussi, sa grille « Propriétés » seule", {800, 400}, {}, G::Segment,
         tubeSansBoucle, QStringLiteral("Élément sélectionné : Tube ; Tronçon : 1\r\n")},
        {"sur un tube double : nommé seulement", {800, 600}, {}, G::Aucune, 0,
         QStringLiteral("Élément sélectionné : 2Tubes ; Tronçon : 1\r\n")},
        {"sur le mur tracé avant la pièce, sur son contour", {300, 0}, {}, G::Segment, mur,
         QStringLiteral("Élément sélectionné : Paroi ext.")},
        {"sur le contour de la pièce, en dedans : la pièce", {1, 300}, {}, G::Pièce, pièce, surface},
        {"sur le contour de la pièce, au dehors : nommé seulement", {-1, 300}, {}, G::Aucune, 0,
         QStringLiteral("Élément sélectionné : Surface ; Tronçon : 4\r\n")},
        // La première étape des commandes de modification prend ce que le clic touche.
        {"« Déplacer » armé, sur la cloison", {600, 300}, {}, G::Segment, cloison,
         QStringLiteral("2 - Choix du point de base du déplacement."), B::Déplacer},
        {"« Tourner » armé, sur la cloison", {600, 300}, {}, G::Segment, cloison,
         QStringLiteral("2 - Choix du point de rotation."), B::Rotation},
        {"« Couper » armé, la cloison pour référence", {600, 300}, {}, G::Segment, cloison,
         QStringLiteral("2 - Choix de l'objet à ajuster, (couper)."), B::Couper},
        {"« Déplacer » armé, sur le texte", {100, 600}, {30, 30}, G::Segment, texte,
         QStringLiteral("2 - Choix du point de base du déplacement."), B::Déplacer},
        // Une commande qui attend son objet ne prend pas le tube sans boucle : il n'est que
        // nommé.
        {"« Déplacer » armé, sur le tube sans boucle : nommé seulement", {800, 400}, {}, G::Aucune, 0,
         QStringLiteral("Élément sélectionné : Tube ; Tronçon : 1\r\n"), B::Déplacer},
        {"« Déplacer » armé, dans la pièce loin de tout : la pièce, qui ne se déplace pas", {300, 300}, {},
         G::Pièce, pièce, surface, B::Déplacer},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ÉditeurEssai e;
        Ajoute(e.plan, Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), 0, 0, 1000, 0, 9498256, 4));
        Ajoute(e.plan, Polyligne(TypesObjets::Surface, Carré(0, 0, 1000, 800), 2330219));
        Ajoute(e.plan, Ligne(TypesObjets::Cloison, TypesObjets::Cloison, 600, 0, 600, 800, 14772545, 2));
        Ajoute(e.plan, Texte(QStringLiteral("Placard"), 100, 600));
        Ajoute(e.plan, Polyligne(TypesObjets::Tube, {{700, 200}, {900, 200}}));
        e.plan.ObjetBoucle[tube] = QStringLiteral("Boucle 1-16x2-0-");
        Ajoute(e.plan, Polyligne(TypesObjets::Tube, {{700, 400}, {900, 400}}));
        Ajoute(e.plan, Polyligne(TypesObjets::DeuxTubes, {{700, 600}, {900, 600}}));
        ASSERT_EQ(e.objets(), tubeDouble);
        if (c.commande)
            e.presse(*c.commande);
        // Le survol montre la pièce sous le pointeur tant que rien n'est choisi ; le clic
        // seul est lu.
        const QPointF p = e.canevas(c.point.x(), c.point.y()) + c.décalage;
        e.bouge(p);
        e.port.feuillesPièce.clear();
        e.session.Picture2_MouseDown(BoutonSouris::Gauche, 0, p.x(), p.y());
        e.session.Picture2_MouseUp(BoutonSouris::Gauche, 0, p.x(), p.y());
        EXPECT_EQ(e.session.état().sélection.genre, c.genre);
        if (c.genre != G::Aucune) {
            EXPECT_EQ(e.session.état().sélection.objet, c.objet);
            EXPECT_EQ(e.plan.ObjetSélectionné, c.objet);
            if (!c.commande) {
                EXPECT_TRUE(e.port.boutonPropriétés);
            }
        }
        if (c.commande == B::Déplacer) {
            EXPECT_EQ(e.com().EtapeDéplacement, c.genre == G::Pièce || c.genre == G::Aucune ? 1 : 2);
        }
        if (!c.aide.isEmpty()) {
            EXPECT_TRUE(e.port.aide.startsWith(c.aide)) << e.port.aide.toStdString();
        }
        // La pièce ne se montre que choisie.
        EXPECT_EQ(e.port.feuillesPièce.contains(pièce), c.genre == G::Pièce);
    }

    // Sans surface dans le plan, la grille garde ce qu'elle montrait (le tube double touché
    // n'est que nommé).
    ÉditeurEssai f;
    Ajoute(f.plan, Polyligne(TypesObjets::DeuxTubes, {{600, 0}, {600, 400}}));
    f.propriétés.fixeTexte(1, 0, QStringLiteral("avant"));
    f.session.Picture2_MouseDown(BoutonSouris::Gauche, 0, f.canevas(600, 200).x(), f.canevas(600, 200).y());
    EXPECT_EQ(f.propriétés.texte(1, 0), QStringLiteral("avant"));
    EXPECT_TRUE(f.session.état().sélection.estVide());
}

TEST(PieceSousPoint, LaPlusPetiteQuiLeContientEtRèglePairImpair)
{
    ÉditeurEssai e;
    // Une pièce en forme de cadre : le contour passe par une fente jusqu'au trou.
    const int cadre = Ajoute(e.plan, Polyligne(TypesObjets::Surface,
                                                {{0, 0}, {400, 0}, {400, 400}, {0, 400}, {0, 200}, {100, 200},
                                                 {100, 300}, {300, 300}, {300, 100}, {100, 100}, {100, 200},
                                                 {0, 200}}));
    const int grande = Ajoute(e.plan, Polyligne(TypesObjets::Surface, Carré(-100, -100, 500, 500)));
    const int petite = Ajoute(e.plan, Polyligne(TypesObjets::Surface, Carré(150, 150, 250, 250)));
    // Deux pièces d'un même contour, l'une tracée sur l'autre.
    const int première = Ajoute(e.plan, Polyligne(TypesObjets::Surface, Carré(600, 0, 800, 200)));
    Ajoute(e.plan, Polyligne(TypesObjets::Surface, Carré(600, 0, 800, 200)));
    struct Cas {
        const char* quoi;
        QPointF point;
        int attendu;
    };
    const QList<Cas> cas = {
        {"dans le cadre et la grande : le cadre, tracé dans la grande", {50, 50}, cadre},
        {"dans le trou du cadre et la petite : la petite, tracée dans la grande", {200, 200}, petite},
        {"dans le trou du cadre hors de la petite : la grande, pas le cadre", {120, 120}, grande},
        {"dans la grande seule", {450, 450}, grande},
        {"dans deux pièces d'une même aire : la première tracée", {700, 100}, première},
        {"hors de tout", {900, 900}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const QPointF p = e.canevas(c.point.x(), c.point.y());
        EXPECT_EQ(e.session.pièceSous(p.x(), p.y()), c.attendu);
    }
    EXPECT_TRUE(e.session.pièceContient(petite, e.canevas(200, 200).x(), e.canevas(200, 200).y()));
    EXPECT_FALSE(e.session.pièceContient(cadre, e.canevas(200, 200).x(), e.canevas(200, 200).y()));
    // Hors de toute pièce, la recherche vide la grille et garde l'objet choisi.
    e.plan.ObjetSélectionné = 7;
    e.propriétés.fixeTexte(2, 1, QStringLiteral("x"));
    double x = e.canevas(900, 900).x(), y = e.canevas(900, 900).y();
    e.session.ChercheSurface(x, y);
    EXPECT_EQ(e.plan.ObjetSélectionné, 7);
    EXPECT_EQ(e.propriétés.texte(2, 1), QString());
}

TEST(CommandeProprietes, LeDialogueDeLObjetPuisPlusRienDeChoisi)
{
    ÉditeurEssai e;
    const int cloison = Ajoute(e.plan, Ligne(TypesObjets::Cloison, TypesObjets::Cloison, 0, 0, 400, 0, 14772545, 2));
    const int épure = Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, 0, 300, 400, 300));
    const int texte = Ajoute(e.plan, Texte(QStringLiteral("Cuisine"), 600, 600));
    const int tube = Ajoute(e.plan, Polyligne(TypesObjets::Tube, {{900, 0}, {900, 400}}));
    e.plan.ObjetBoucle[tube] = QStringLiteral("Boucle 1-Automatique-0-");
    const int pièce = Ajoute(e.plan, Polyligne(TypesObjets::Surface, Carré(1000, 0, 1400, 400)));

    e.clicPlan(200, 0);
    e.session.Command4_Click();
    EXPECT_EQ(e.port.dialoguesParoi, QList<int>{cloison});
    EXPECT_EQ(e.plan.ObjetSélectionné, 0);
    EXPECT_FALSE(e.port.boutonPropriétés);
    EXPECT_TRUE(e.session.état().sélection.estVide());
    EXPECT_EQ(e.com().IndicePremierClic, 0);

    e.clicPlan(200, 300);
    EXPECT_EQ(e.plan.ObjetSélectionné, épure);
    e.session.Command4_Click();
    EXPECT_EQ(e.plan.ObjetSélectionné, 0);
    EXPECT_EQ(e.port.dialoguesParoi.size(), 1);

    e.clic(e.canevas(600, 600) + QPointF(20, 20));
    e.session.Command4_Click();
    EXPECT_EQ(e.fenêtres.saisiesTexte, QList<QPointF>{e.canevas(600, 600)});

    e.clicPlan(900, 200);
    e.session.Command4_Click();
    EXPECT_EQ(e.fenêtres.dialoguesTube, QList<int>{tube});

    e.clicPlan(1200, 200);
    e.session.Command4_Click();
    EXPECT_EQ(e.port.dialoguesPièce, QList<int>{pièce});
    EXPECT_EQ(e.plan.ObjetSélectionné, 0);
    (void)texte;

    // Rien de choisi : rien ne s'ouvre.
    e.session.Command4_Click();
    EXPECT_EQ(e.port.dialoguesPièce.size(), 1);
}

TEST(GrilleProprietes, ClicDroitCommeÉchap)
{
    ÉditeurEssai e;
    Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, 0, 0, 400, 0));
    e.clicPlan(200, 0);
    ASSERT_FALSE(e.session.état().sélection.estVide());
    e.session.FlexGrid1_ClicDroit();
    EXPECT_TRUE(e.session.état().sélection.estVide());
    EXPECT_FALSE(e.port.boutonPropriétés);
    EXPECT_EQ(e.propriétés.texte(0, 0), QString());
    e.session.FlexGrid1_Click();
    EXPECT_EQ(e.propriétés.ligneCourante(), 0);
    EXPECT_EQ(e.propriétés.colonneCourante(), 1);
}

} // namespace essai_selection
