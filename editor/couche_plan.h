#pragma once
// La couche retenue du plan et ce dont elle a été dessinée : elle n'est redessinée que
// quand le plan, la vue, l'image de fond, le type de chauffage ou la taille du canevas
// ont changé.
//
// Pour voir un changement du plan sans le relire, la couche garde une copie partagée de
// chaque tableau par objet : toute écriture dans un tableau partagé le détache, si bien
// qu'un tableau qui n'est plus partagé avec sa copie a changé. La comparaison coûte une
// poignée de comparaisons de pointeurs, quel que soit le nombre d'objets. Une lecture par
// une référence non constante détache aussi : elle coûte un redessin de trop, jamais un
// changement manqué.

#include "core/valeur.h"
#include "editor/redessin.h"

#include <QList>
#include <QString>

class ModèlePlan;

class CouchePlan {
public:
    // Le plan est-il tel que la couche l'a dessiné ?
    bool àJour(const ModèlePlan& plan, const ContexteRedessin& contexte, double largeur, double hauteur) const;
    // La couche vient d'être dessinée de ce plan.
    void retient(const ModèlePlan& plan, const ContexteRedessin& contexte, double largeur, double hauteur);
    // La couche est à redessiner (nouveau canevas, dessin effacé par ailleurs).
    void oublie();
    // Les copies partagées sont rendues avant un redessin, pour que le redessin écrive les
    // défauts des objets sans détacher les tableaux.
    void relâche() { oublie(); }

private:
    struct Vue {
        double zoom = 0;
        int défilementH = 0, défilementV = 0;
        bool operator==(const Vue&) const = default;
    };
    struct Fond {
        QString chemin;
        double x = 0, y = 0, largeur = 0, hauteur = 0;
        bool operator==(const Fond&) const = default;
    };
    struct Contexte {
        qint16 indiceSauvegardé = 0;
        bool plancherChauffant = false;
        bool radiateur = false;
        // Objet qui suit la souris pendant un déplacement (il n'est pas dessiné) ; 0 sinon.
        int objetDéplacé = 0;
        bool operator==(const Contexte&) const = default;
    };
    static Vue vueDe(const ModèlePlan& plan);
    static Fond fondDe(const ModèlePlan& plan);
    static Contexte contexteDe(const ModèlePlan& plan, const ContexteRedessin& contexte);

    bool m_retenue = false;
    QList<QList<Valeur>> m_valeurs;
    QList<QList<QString>> m_textes;
    Vue m_vue;
    Fond m_fond;
    Contexte m_contexte;
    double m_rayonCourbure = 0;
    double m_largeur = 0, m_hauteur = 0;
};
