#pragma once
// Formes lues des objets du plan : pour chaque emplacement, ce que ses valeurs donnent une
// fois lues — la primitive et la famille reconnues, les nombres de ses coordonnées, de sa
// couleur, de son épaisseur et de ses angles, les segments d'une polyligne lus de ses
// quatre listes de coordonnées, les baies comptées d'un mur, et la boîte qui entoure ses
// points. Le redessin et les recherches sur le plan s'en servent au lieu de relire les
// textes à chaque image.
//
// Le modèle du plan tient ces formes et les garde à jour (`ModèlePlan::formes`) : à chaque
// demande, il rejoue le journal de ses tableaux (core/tableau_objet.h) et ne relit que les
// emplacements écrits, ajoutés ou déplacés depuis la demande précédente. Toutes les
// coordonnées sont en unités du plan ; la vue n'y entre pas.

#include "core/enregistrement_paroi.h"
#include "core/valeur.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class ModèlePlan;

enum class PrimitiveForme : quint8 { Aucune, Ligne, Polyligne, Texte, Rayon, Arc, Secteur, Cercle, Rect };

// Familles d'objets (`ObjetFamille`) qui se dessinent chacune à sa façon.
enum class FamilleForme : quint8 { Autre, Mur, Cloison, Tube, DeuxTubes, Surface, Épure, Collecteur };

FamilleForme FamilleDeTexte(const QString& famille);

// Nombre d'une valeur du plan tel que le dessin la lit : une valeur vide vaut 0 ; un texte
// doit être un nombre entier (« . » ou « , » décimal) ; rien pour ce qui ne peut pas se
// dessiner (un texte qui n'est pas un nombre, un nombre infini).
std::optional<double> NombreDessinable(const Valeur& v);

struct FormeObjet {
    PrimitiveForme primitive = PrimitiveForme::Aucune;
    FamilleForme famille = FamilleForme::Autre;
    // Type « Mur Extérieur » ou « Cloison ».
    bool paroi = false;
    // Les nombres des valeurs de l'emplacement (`NombreDessinable`).
    std::optional<double> x1, y1, x2, y2;
    std::optional<double> couleur, épaisseur;
    std::optional<double> angleDébut, angleFin;
    // Polyligne : les segments, quatre nombres chacun (début x, y, fin x, y), un par entrée
    // que les quatre listes lisent toutes ; une entrée manquante ou illisible dans l'une
    // termine la polyligne.
    QList<double> segments;
    // Texte : le texte (le type de l'objet).
    QString texte;
    // Mur ou cloison dont la liste des baies n'est pas vide : ses baies comptées.
    std::optional<BaiesComptées> baies;
    // Boîte des points lus de l'objet (pour un cercle, un arc ou un secteur, son centre
    // écarté du rayon) ; `boîte` faux quand l'objet n'a aucun point lisible.
    bool boîte = false;
    double gauche = 0, haut = 0, droite = 0, bas = 0;

    int nombreSegments() const { return int(segments.size() / 4); }
};

// Lit la forme de l'emplacement k du plan.
FormeObjet LitForme(const ModèlePlan& plan, int k);

// Les formes de tous les emplacements, tenues à jour par le journal des tableaux.
class FormesPlan {
public:
    FormesPlan() = default;
    // Une copie du modèle relira ses formes à sa première demande.
    FormesPlan(const FormesPlan&) {}
    FormesPlan& operator=(const FormesPlan&)
    {
        oublie();
        return *this;
    }

    // Rejoue les changements du plan depuis la dernière mise à jour et relit les
    // emplacements touchés (tous, quand le journal ne suffit plus).
    void metÀJour(const ModèlePlan& plan);
    // Tout sera relu à la prochaine mise à jour.
    void oublie();

    int size() const { return int(m_formes.size()); }
    const FormeObjet& operator[](int k) const { return m_formes[std::size_t(k)]; }
    // Nombre d'emplacements relus à la dernière mise à jour (pour les essais).
    int relusÀLaDernièreMiseÀJour() const { return m_relus; }

private:
    void relitTout(const ModèlePlan& plan);

    bool m_lues = false;
    std::vector<FormeObjet> m_formes;
    // Révision du journal de chaque tableau lu, à la dernière mise à jour.
    std::vector<quint64> m_révisions;
    int m_relus = 0;
};
