#pragma once
// Zone de dessin : montre une `SurfaceImage` dont le dessin persiste (ce qui est tracé
// reste affiché jusqu'au prochain effacement), avec par-dessus une couche de ce qui suit
// le pointeur (`calques()`), et transmet la souris, la molette et le clavier en signaux,
// les positions en twips. L'image suit la taille de la zone en gardant son dessin ;
// `redimensionnee` invite la fenêtre à redessiner. Seule la zone qui a changé se repeint.
//
// Comme une zone d'image, un double clic donne `doubleClic` puis `sourisRelachee`, sans
// second `sourisEnfoncee` ; la tabulation arrive à la zone comme une touche.

#include "core/ui/calques_image.h"

#include <QWidget>

class ZoneDessin : public QWidget {
    Q_OBJECT
public:
    explicit ZoneDessin(QWidget* parent = nullptr);

    // La couche retenue.
    SurfaceImage& surface() { return m_calques.retenue(); }
    const SurfaceImage& surface() const { return m_calques.retenue(); }
    // La couche retenue et ce qui se trace par-dessus.
    CalquesImage& calques() { return m_calques; }

    QSize sizeHint() const override;

signals:
    void sourisEnfoncee(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, double x, double y);
    void sourisDeplacee(Qt::MouseButtons boutons, Qt::KeyboardModifiers touches, double x, double y);
    void sourisRelachee(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, double x, double y);
    void doubleClic(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, double x, double y);
    // Rotation de la molette en huitièmes de degré (120 par cran), vers l'avant positive.
    void molette(int rotation, Qt::KeyboardModifiers touches, double x, double y);
    void toucheEnfoncee(int touche, Qt::KeyboardModifiers touches, const QString& texte);
    void toucheRelachee(int touche, Qt::KeyboardModifiers touches);
    void redimensionnee();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    CalquesImage m_calques;
};
