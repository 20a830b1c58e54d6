#pragma once
// Plans d'essai du rendu : un modèle sans décalage ni zoom (un point du plan tombe sur le
// même point du canevas), et des objets posés comme le ferait un dessin lu.

#include "core/liste_coordonnees.h"
#include "core/plan_model.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <gtest/gtest.h>

struct ObjetEssai {
    QString primitive;
    QString type;
    QString famille;
    Valeur x1, y1, x2, y2;
    Valeur couleur = Valeur(0);
    Valeur épaisseur = Valeur(1);
    QString baies;
    Valeur angleDébut, angleFin;
};

// Un plan vide vu au zoom 1 sans défilement.
inline void VueUnitaire(ModèlePlan& plan)
{
    plan.vue.fixeZoom(1);
    plan.vue.DéfilementH = 0;
    plan.vue.DéfilementV = 0;
}

// Pose l'objet dans l'emplacement k ; les champs qu'il ne donne pas restent vides.
inline void Pose(ModèlePlan& plan, int k, const ObjetEssai& o)
{
    ObjetPlan objet;
    objet.Primitive = Valeur(o.primitive);
    objet.Type = Valeur(o.type);
    objet.Famille = o.famille;
    objet.X1 = o.x1;
    objet.Y1 = o.y1;
    objet.X2 = o.x2;
    objet.Y2 = o.y2;
    objet.Couleur = o.couleur;
    objet.Epaisseur = o.épaisseur;
    objet.Baies = o.baies;
    objet.AngleDébut = o.angleDébut;
    objet.AngleFin = o.angleFin;
    plan.pose(k, objet);
}

// Pose l'objet dans le patron puis ouvre l'emplacement suivant ; rend son indice.
inline int Ajoute(ModèlePlan& plan, const ObjetEssai& o)
{
    const int k = plan.IndiceObjetEnCours();
    Pose(plan, k, o);
    EXPECT_TRUE(plan.RedimensionneVariables().réussi());
    return k;
}

// Une ligne (mur, cloison, épure, collecteur…).
inline ObjetEssai Ligne(const QString& type, const QString& famille, double x1, double y1, double x2,
                        double y2, double couleur = 0, double épaisseur = 1, const QString& baies = {})
{
    ObjetEssai o;
    o.primitive = QStringLiteral("Line");
    o.type = type;
    o.famille = famille;
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    o.couleur = couleur;
    o.épaisseur = épaisseur;
    o.baies = baies;
    return o;
}

// Une polyligne qui passe par les points donnés, dans l'ordre (un segment par paire de
// points voisins).
inline ObjetEssai Polyligne(const QString& famille, const QList<QPointF>& points, double couleur = 255,
                            double épaisseur = 1)
{
    QList<double> x1, y1, x2, y2;
    for (qsizetype i = 1; i < points.size(); ++i) {
        x1 << points[i - 1].x();
        y1 << points[i - 1].y();
        x2 << points[i].x();
        y2 << points[i].y();
    }
    ObjetEssai o;
    o.primitive = QStringLiteral("PolyLine");
    o.type = famille;
    o.famille = famille;
    o.x1 = ÉcritListeCoordonnées(x1);
    o.y1 = ÉcritListeCoordonnées(y1);
    o.x2 = ÉcritListeCoordonnées(x2);
    o.y2 = ÉcritListeCoordonnées(y2);
    o.couleur = couleur;
    o.épaisseur = épaisseur;
    return o;
}

// Un texte placé en (x, y) : son texte dans le type, sa famille « 1 ».
inline ObjetEssai Texte(const QString& texte, double x, double y)
{
    ObjetEssai o;
    o.primitive = QStringLiteral("Texte");
    o.type = texte;
    o.famille = QStringLiteral("1");
    o.x1 = 0, o.y1 = 0, o.x2 = x, o.y2 = y;
    return o;
}
