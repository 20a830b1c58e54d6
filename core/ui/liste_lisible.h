#pragma once
// Liste déroulante dont le texte choisi se lit toujours par son début. Fermée, elle montre
// le texte choisi entier quand il tient dans sa boîte ; sinon coupé comme les éléments des
// arbres (texte_coupe.h), son début, « … » et sa fin, sans jamais s'écrire comme l'une de
// ses autres entrées le serait, et son infobulle le montre entier. Une fin gardée
// (`fixeFinGardée`) reste écrite entière après le « … » : le U d'un type de paroi,
// « <désignation>, (<U> W/m².K) », se lit dans une liste étroite aussi. Ouverte, la liste
// montre chaque entrée entière (police_application.h).
//
// Sans entrée choisie, la boîte fermée montre le texte d'invite (`placeholderText`), dans
// sa couleur, coupé à sa fin s'il ne tient pas ; l'infobulle est celle de la liste.
//
// Seul le dessin de la boîte fermée change : les entrées, le texte choisi (`currentText`)
// et les signaux restent ceux de la liste.

#include <QComboBox>

class ListeLisible : public QComboBox {
    Q_OBJECT
public:
    explicit ListeLisible(QWidget* parent = nullptr);

    // La fin du texte qui reste entière : depuis la dernière occurrence de `marque` (vide :
    // aucune, le texte est coupé à sa fin).
    void fixeFinGardée(const QString& marque);
    // Le texte que la boîte fermée montre : le texte choisi, entier ou coupé.
    QString texteMontré() const;
    // La place (pixels) du texte dans la boîte fermée.
    int placeTexte() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    QString m_marque;
};

// Le nombre de caractères de la fin gardée du texte : depuis la dernière occurrence de
// `marque` (0 sans marque, ou quand le texte ne la porte qu'à son début).
qsizetype FinGardée(const QString& texte, const QString& marque);
