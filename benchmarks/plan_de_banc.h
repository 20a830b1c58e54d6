#pragma once
// Le plan de 10 000 objets des bancs d'essai, le même à chaque exécution (murs à baies,
// cloisons, épures, collecteurs, tubes et bitubes à coudes, textes), l'application
// graphique hors écran qu'il faut pour les polices, et la ligne de base de tout dessin du
// plan : 30 000 segments tracés par un seul `QPainter` sur une image de même taille.

#include "benchmarks/tirage.h"
#include "core/liste_coordonnees.h"
#include "core/plan_model.h"

#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPen>

#include <memory>

namespace BancPlan {

inline constexpr int NombreObjets = 10000;

// Une application graphique pour les polices, hors écran quand rien d'autre n'est dit.
// Elle vit jusqu'à la fin du processus : la détruire pendant la sortie, après les données
// globales de Qt, ferait planter le banc.
inline void PrépareApplication()
{
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "banc_redessine";
    static char* argv[] = {nom, nullptr};
    new QGuiApplication(argc, argv);
}

inline void PoseLigne(ModèlePlan& plan, int k, const QString& type, const QString& famille, double x1,
               double y1, double x2, double y2, double couleur, double épaisseur)
{
    ObjetPlan o;
    o.Primitive = Valeur(QStringLiteral("Line"));
    o.Type = Valeur(type);
    o.Famille = famille;
    o.X1 = Valeur(x1);
    o.Y1 = Valeur(y1);
    o.X2 = Valeur(x2);
    o.Y2 = Valeur(y2);
    o.Couleur = Valeur(couleur);
    o.Epaisseur = Valeur(épaisseur);
    plan.pose(k, o);
}

inline void PosePolyligne(ModèlePlan& plan, int k, const QString& famille, Tirage& t, double couleur,
                   double épaisseur)
{
    QList<double> x1, y1, x2, y2;
    double x = t.entre(0, 4000), y = t.entre(0, 2500);
    for (int i = 0; i < 6; ++i) {
        const double nx = i % 2 == 0 ? x + t.entre(-400, 400) : x;
        const double ny = i % 2 == 0 ? y : y + t.entre(-400, 400);
        x1 << x, y1 << y, x2 << nx, y2 << ny;
        x = nx, y = ny;
    }
    plan.ObjetPrimitive[k] = Valeur(QStringLiteral("PolyLine"));
    plan.ObjetType[k] = Valeur(famille);
    plan.ObjetFamille[k] = famille;
    plan.ObjetX1[k] = ÉcritListeCoordonnées(x1);
    plan.ObjetY1[k] = ÉcritListeCoordonnées(y1);
    plan.ObjetX2[k] = ÉcritListeCoordonnées(x2);
    plan.ObjetY2[k] = ÉcritListeCoordonnées(y2);
    plan.ObjetCouleur[k] = couleur;
    plan.ObjetEpaisseur[k] = épaisseur;
}

inline void PoseTexte(ModèlePlan& plan, int k, const QString& texte, double x, double y)
{
    const Valeur zéro(0.0), un(1.0), vx(x), vy(y);
    plan.ObjetPrimitive[k] = Valeur(QStringLiteral("Texte"));
    plan.ObjetType[k] = Valeur(texte);
    plan.ObjetFamille[k] = QStringLiteral("1");
    plan.ObjetX1[k] = zéro;
    plan.ObjetY1[k] = zéro;
    plan.ObjetX2[k] = vx;
    plan.ObjetY2[k] = vy;
    plan.ObjetCouleur[k] = zéro;
    plan.ObjetEpaisseur[k] = un;
}

inline std::unique_ptr<ModèlePlan> PlanDeBanc()
{
    auto plan = std::make_unique<ModèlePlan>();
    plan->dimensionnePourChargement(NombreObjets);
    plan->vue.fixeZoom(5);
    plan->vue.DéfilementH = 0;
    plan->vue.DéfilementV = 0;
    plan->communs.RayonCourbure = 20;
    Tirage t;
    for (int k = 1; k <= NombreObjets; ++k) {
        const double x = t.entre(0, 4000), y = t.entre(0, 2500);
        switch (k % 8) {
        case 0:
        case 1:
            PoseLigne(*plan, k, QStringLiteral("Mur Extérieur"), QStringLiteral("Mur"), x, y,
                      x + t.entre(-600, 600), y, 9498256, 4);
            plan->ObjetBaies[k] = QStringLiteral("Fenêtre 1£2£Porte£1£");
            break;
        case 2:
            PoseLigne(*plan, k, QStringLiteral("Cloison"), QStringLiteral("Cloison"), x, y, x,
                      y + t.entre(-600, 600), 14772545, 2);
            plan->ObjetBaies[k] = QStringLiteral("Porte£1£");
            break;
        case 3:
            PoseLigne(*plan, k, QStringLiteral("Epure"), QStringLiteral("Epure"), x, y,
                      x + t.entre(-900, 900), y + t.entre(-900, 900), 8421504, 1);
            break;
        case 4:
            PosePolyligne(*plan, k, QStringLiteral("Tube"), t, 255, 3);
            break;
        case 5:
            PosePolyligne(*plan, k, QStringLiteral("2Tubes"), t, 255, 2);
            break;
        case 6:
            PoseLigne(*plan, k, QStringLiteral("Collecteur"), QStringLiteral("Collecteur"), x, y, x + 60,
                      y, 255, 6);
            break;
        default:
            PoseTexte(*plan, k, QStringLiteral("Chambre %1").arg(k), x, y);
            break;
        }
    }
    return plan;
}

// Largeur et hauteur (pixels) de l'image des bancs.
inline constexpr int LargeurImage = 1600;
inline constexpr int HauteurImage = 1000;

// Les 30 000 segments de la ligne de base, tirés sur l'image, de 1 à 4 pixels d'épaisseur.
inline QList<std::pair<QLineF, int>> SegmentsDeBase()
{
    QList<std::pair<QLineF, int>> segments;
    Tirage t;
    for (int i = 0; i < 30000; ++i) {
        const double x = t.entre(0, LargeurImage), y = t.entre(0, HauteurImage);
        segments.append({QLineF(x, y, x + t.entre(-60, 60), y + t.entre(-60, 60)), 1 + i % 4});
    }
    return segments;
}

// Trace les segments sur l'image avec un seul peintre, les plumes faites une fois.
inline void TraceSegments(QImage& image, const QList<std::pair<QLineF, int>>& segments)
{
    image.fill(Qt::white);
    QPainter peintre(&image);
    QPen plumes[4];
    for (int e = 0; e < 4; ++e) {
        plumes[e] = QPen(QColor(40 * e, 90, 160), e + 1);
        plumes[e].setCapStyle(Qt::RoundCap);
    }
    for (const auto& [segment, épaisseur] : segments) {
        peintre.setPen(plumes[épaisseur - 1]);
        peintre.drawLine(segment);
    }
}

} // namespace BancPlan
