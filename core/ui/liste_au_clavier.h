#pragma once
// Une liste déroulante menée au clavier comme à la souris. Posée sur une liste
// (`ListeAuClavier::Pose`), elle en garde les entrées et les signaux : `activated` reste le
// choix de la personne, et seul un choix l'émet.
//
// - Les lettres tapées cherchent dans la liste : la première ouvre la liste fermée, et
//   l'entrée montrée est la première dont le début s'écrit comme les lettres tapées jusque-
//   là (majuscules et accents mis à part ; à défaut, la première qui les contient) ; le
//   retour arrière ôte la dernière lettre. Chercher ne choisit rien.
// - Les flèches, pages, Début et Fin ouvrent la liste fermée, puis s'y déplacent ; rien
//   n'est choisi.
// - Entrée, Tab (ou Majuscule + Tab) et un clic sur une entrée choisissent l'entrée montrée,
//   comme la souris ; Tab dans une liste dont on n'a pas changé l'entrée ne choisit rien.
// - Échap ferme la liste ouverte sans rien choisir : la valeur reste celle d'avant.
// - La molette sur la liste fermée ne change rien.
// - La liste s'ouvre sur son entrée courante.
// Une liste dont le texte se tape (éditable) garde la frappe de sa boîte : les lettres, la
// gauche et la droite, Début et Fin y vont, sans complétion qui ajouterait ce qui n'a pas
// été tapé ; fermée, seules les flèches et les pages l'ouvrent, sans rien choisir, et la
// molette n'y change rien. Ouverte, elle est menée comme les autres.
//
// Une liste flottante, posée sur une cellule d'une feuille, garde ses touches : Entrée sur
// la liste fermée choisit l'entrée qu'elle montre ; Échap sur la liste fermée, et Tab qui ne
// choisit rien, sont dits à sa fenêtre (`abandonnee`, `quittee`), qui la cache et rend la
// main à sa feuille : ils ne vont ni à la fenêtre (qui se fermerait) ni au contrôle suivant.
// Une liste d'un dialogue laisse Entrée et Échap au dialogue, et Tab passe au contrôle
// suivant, après le choix qu'il fait.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QComboBox;

// L'entrée que cherchent les lettres tapées : la première dont le début s'écrit comme elles,
// sans égard aux majuscules ni aux accents, sinon la première qui les contient ; −1 sans
// lettres ou sans entrée qui convienne.
int EntréeCherchée(const QStringList& entrées, const QString& lettres);

class ListeAuClavier : public QObject {
    Q_OBJECT
public:
    enum class Genre {
        Dialogue,  // une liste d'un dialogue
        Flottante, // une liste posée sur une cellule d'une feuille
    };

    // Pose le comportement sur la liste (une fois : la seconde rend la première). Il vit et
    // meurt avec elle.
    static ListeAuClavier* Pose(QComboBox& liste, Genre genre = Genre::Dialogue);
    static ListeAuClavier* De(const QComboBox& liste);

    Genre genre() const { return m_genre; }
    // Les lettres tapées depuis l'ouverture de la liste.
    const QString& lettres() const { return m_lettres; }

signals:
    // Une liste flottante : Échap sur la liste fermée.
    void abandonnee();
    // Une liste flottante : Tab (`arriere` : Majuscule + Tab) sans choix.
    void quittee(bool arriere);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    ListeAuClavier(QComboBox& liste, Genre genre);
    bool toucheListeFermée(QEvent* e);
    bool toucheListeÉditable(QEvent* e);
    bool toucheListeOuverte(QEvent* e);
    // Les lettres tapées (ou le retour arrière) : l'entrée cherchée montrée dans la liste
    // ouverte.
    void cherche(const QString& ajout, bool retour = false);
    // L'entrée montrée dans la liste ouverte (−1 sans elle).
    int entréeMontrée() const;
    void montre(int entrée);
    // Le choix de l'entrée, comme d'un clic : la liste fermée, `activated` émis.
    void choisit(int entrée);
    // Tab ou Majuscule + Tab après le choix : le contrôle suivant (un dialogue), ou la
    // fenêtre avertie (une liste flottante).
    void passe(bool arrière, bool choisi);
    QStringList entrées() const;

    QComboBox& m_liste;
    QPointer<QAbstractItemView> m_vue;
    // La vue et son cadre, reconnus par leur seule adresse : un événement qu'ils reçoivent
    // pendant leur destruction ne les lit pas comme des vues.
    const QObject* m_objetVue = nullptr;
    const QObject* m_cadreVue = nullptr;
    Genre m_genre;
    QString m_lettres;
    bool m_renvoi = false;
};
