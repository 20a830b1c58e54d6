#pragma once
// La fenêtre de saisie d'un texte du plan (`Frm_Texte`) : une petite fenêtre sans bord,
// posée au point du canevas, avec son bouton OK (`Command1`) et sa zone de texte
// (`RichTextBox1`), dont tout le texte est sélectionné à l'ouverture. Seul le bouton OK
// prend la saisie ; Échap la ferme sans rien prendre.
//
// Les sauts de ligne du plan sont CR LF ; la zone de texte les montre comme des sauts
// de ligne et les rend en CR LF. Avec des messages, la zone refuse dès la frappe un
// caractère que le fichier du dessin ne peut pas tenir, en le nommant
// (core/ui/saisie_fichier.h).

#include <QDialog>
#include <QString>

class Messages;
class QPlainTextEdit;
class QToolButton;

class Frm_Texte : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Texte(QWidget* parent = nullptr, Messages* messages = nullptr);

    // Le texte montré, tout sélectionné ; le texte saisi.
    void fixeTexte(const QString& texte);
    QString texte() const;

    QToolButton* boutonOk() const { return m_ok; }
    QPlainTextEdit* zoneTexte() const { return m_zone; }

    // CR LF (ou CR seul) en saut de ligne de la zone, et retour.
    static QString VersZone(const QString& texte);
    static QString DepuisZone(const QString& texte);

private:
    QToolButton* m_ok;
    QPlainTextEdit* m_zone;
};
