#pragma once
// La page « Références dossiers d'études » : la grille du registre des études, l'éditeur
// posé sur la cellule courante, la recherche au clavier et les boutons d'insertion et
// de suppression de lignes. Le registre appartient à la fenêtre ; la page le montre et
// le modifie.
//
// Un registre dont le fichier ne se lit pas ne peut pas être modifié : rien de ce qui y
// serait tapé ne pourrait être enregistré. La page montre alors, à la place de la grille,
// ce qui ne va pas dans le fichier, et la recherche et les boutons sont inactifs.
//
// Une case garde au plus `RegistreÉtudes::LongueurMaxTexte` caractères : un texte tapé ou
// collé plus long est coupé, et un message le dit.

#include "core/codes_evenements.h"

#include <QWidget>

class Messages;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class RegistreÉtudes;
class VueGrille;

class PageReferences : public QWidget {
    Q_OBJECT
public:
    PageReferences(RegistreÉtudes& registre, Messages& messages, QWidget* parent = nullptr);

    // Les places qui suivent la fenêtre (twips, dans les onglets).
    void dispose(int hautRecherche, int hautBoutons, int hauteurGrille);
    // La couleur de fond des cellules d'études (&HBBGGRR).
    void fixeCouleurGrille(qint32 couleur);
    // Après un changement du registre (chargement) : la grille redessinée, l'éditeur caché.
    void registreRechargé();
    // L'entrée de l'onglet : la zone de recherche prête à la frappe.
    void entréeOnglet();
    // Le registre ne s'est pas lu : `raison` montrée à la place de la grille, rien ne se
    // modifie. Une raison vide rend la grille.
    void fixeRegistreIllisible(const QString& raison);
    bool registreIllisible() const;

    // Pose l'éditeur sur la cellule courante, avec son texte, et le montre.
    void placeÉditeur();

    VueGrille* vue() const { return m_vue; }
    QLineEdit* éditeur() const { return m_éditeur; }
    QLineEdit* recherche() const { return m_recherche; }
    QToolButton* boutonInsérer() const { return m_insérer; }
    QToolButton* boutonSupprimer() const { return m_supprimer; }
    QLabel* avisIllisible() const { return m_avisIllisible; }

protected:
    bool eventFilter(QObject* objet, QEvent* événement) override;

private:
    bool toucheÉditeur(CodeTouche touche);
    void rafraîchit();
    void texteÉditeurChangé(const QString& texte);

    RegistreÉtudes& m_registre;
    Messages& m_messages;
    VueGrille* m_vue;
    QLineEdit* m_éditeur;
    QGroupBox* m_cadreRecherche;
    QLineEdit* m_recherche;
    QToolButton* m_insérer;
    QToolButton* m_supprimer;
    QLabel* m_avisIllisible;
    bool m_placementEnCours = false;
};
