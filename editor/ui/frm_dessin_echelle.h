#pragma once
// Le dialogue de mise aux dimensions de l'image de fond (`Frm_DessinEchelle`, « Mise aux
// dimensions de l'image. ») : une fenêtre d'outil non modale qui reste au-dessus de la
// fenêtre principale sans lui prendre le focus, pendant que l'utilisateur clique sur le
// canevas. Elle montre la dimension mesurée par les deux clics, prend la dimension
// voulue et passe « Valider la nouvelle dimension » et « Terminer » à la session de
// l'éditeur ; sa case de fermeture termine comme « Terminer ».
//
// La dimension adaptée suit la règle commune des saisies (core/ui/boite_nombre.h) quand
// des messages sont donnés : un texte refusé est dit à la fin de la saisie et la boîte
// reprend la dimension d'avant ; Entrée dans la boîte valide la nouvelle dimension.

#include <QDialog>
#include <QString>

#include <functional>

class Messages;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Frm_DessinEchelle : public QDialog {
    Q_OBJECT
public:
    // `valide` reçoit les deux textes (dimension mesurée, dimension adaptée), qu'elle
    // peut réécrire ; `termine` finit le mode d'étalonnage ; `messages` dit les refus de
    // la dimension adaptée.
    Frm_DessinEchelle(std::function<void(QString&, QString&)> valide, std::function<void()> termine,
                      QColor couleurInterface, QWidget* parent = nullptr, Messages* messages = nullptr);

    void ecritDimensionMesuree(const QString& texte);
    // Fermée par l'éditeur (nouveau dessin) : la fenêtre se ferme sans rappeler `termine`.
    void fermeSansTerminer();

    QLineEdit* mesuree() const { return m_mesurée; }
    QLineEdit* adaptee() const { return m_adaptée; }
    QPushButton* boutonValider() const { return m_valider; }
    QPushButton* boutonTerminer() const { return m_terminer; }
    QPlainTextEdit* aide() const { return m_aide; }

    // Le texte d'aide (`Text3`).
    static QString TexteAide();

    // Échap ferme la fenêtre comme sa case de fermeture.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* évènement) override;

private:
    // « Valider la nouvelle dimension », ou Entrée dans la dimension adaptée.
    void valideDimension();

    std::function<void(QString&, QString&)> m_valide;
    std::function<void()> m_termine;
    bool m_fermée = false;
    QLineEdit* m_mesurée;
    QLineEdit* m_adaptée;
    QPushButton* m_valider;
    QPushButton* m_terminer;
    QPlainTextEdit* m_aide;
    // La dimension adaptée que la boîte garde (acceptée à sa dernière saisie).
    QString m_adaptéeGardée;
};
