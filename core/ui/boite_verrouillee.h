#pragma once
// Une boîte verrouillée (en lecture seule) parce que sa valeur est fixée ailleurs : ce
// qu'on y tape n'y entre pas, et n'est pas perdu sans un mot. Une touche qui changerait
// son texte (un caractère, Retour arrière, Suppr, coller, couper, annuler) montre le
// message qui dit pourquoi la valeur ne se tape pas et ce qu'il faut faire à la place ; la
// touche reste sans effet. Les touches qui ne changent rien (flèches, Tab, Entrée, copier)
// passent. Une boîte que rien ne verrouille, ou dont la raison est vide, tape comme
// d'ordinaire.
//
// Un autre contrôle qui montre des valeurs sans qu'on les tape (une grille dont les nombres
// se changent au clic) s'y confie de même : sa raison, vide quand il prend ce qu'on tape,
// décide seule.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class Messages;
class QKeyEvent;
class QWidget;

class BoîteVerrouillée : public QObject {
public:
    // `raison` : le message du refus, lu à chaque touche (la raison suit ce qui verrouille
    // la boîte) ; `titre` : le titre des messages de la fenêtre. Une boîte de texte
    // (QLineEdit) n'est verrouillée qu'en lecture seule.
    BoîteVerrouillée(QWidget& boîte, Messages& messages, QString titre, std::function<QString()> raison);

    // La touche changerait-elle le texte d'une boîte qui la prendrait ?
    static bool ChangeraitLeTexte(const QKeyEvent& touche);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    QPointer<QWidget> m_boîte;
    Messages& m_messages;
    QString m_titre;
    std::function<QString()> m_raison;
};
