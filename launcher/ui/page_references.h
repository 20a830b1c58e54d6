#pragma once
// La page « Références dossiers d'études » : la grille du registre des études, l'éditeur
// posé sur la cellule courante, la recherche au clavier et les boutons d'insertion et
// de suppression de lignes. Le registre appartient à la fenêtre ; la page le montre et
// le modifie.

#include "core/codes_evenements.h"

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QToolButton;
class RegistreÉtudes;
class VueGrille;

class PageReferences : public QWidget {
    Q_OBJECT
public:
    PageReferences(RegistreÉtudes& registre, QWidget* parent = nullptr);

    // Les places qui suivent la fenêtre (twips, dans les onglets).
    void dispose(int hautRecherche, int hautBoutons, int hauteurGrille);
    // La couleur de fond des cellules d'études (&HBBGGRR).
    void fixeCouleurGrille(qint32 couleur);
    // Après un changement du registre (chargement) : la grille redessinée, l'éditeur caché.
    void registreRechargé();
    // L'entrée de l'onglet : la zone de recherche prête à la frappe.
    void entréeOnglet();

    // Pose l'éditeur sur la cellule courante, avec son texte, et le montre.
    void placeÉditeur();

    VueGrille* vue() const { return m_vue; }
    QLineEdit* éditeur() const { return m_éditeur; }
    QLineEdit* recherche() const { return m_recherche; }
    QToolButton* boutonInsérer() const { return m_insérer; }
    QToolButton* boutonSupprimer() const { return m_supprimer; }

protected:
    bool eventFilter(QObject* objet, QEvent* événement) override;

private:
    bool toucheÉditeur(CodeTouche touche);
    void rafraîchit();

    RegistreÉtudes& m_registre;
    VueGrille* m_vue;
    QLineEdit* m_éditeur;
    QGroupBox* m_cadreRecherche;
    QLineEdit* m_recherche;
    QToolButton* m_insérer;
    QToolButton* m_supprimer;
    bool m_placementEnCours = false;
};
