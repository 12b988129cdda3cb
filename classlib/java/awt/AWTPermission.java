package java.awt;

/** A named permission for window-system operations ("accessClipboard", "showWindowWithoutWarningBanner", ...). */
public final class AWTPermission extends java.security.BasicPermission {
    private static final long serialVersionUID = 8890392402588814465L;

    public AWTPermission(String name) {
        super(name);
    }

    public AWTPermission(String name, String actions) {
        super(name, actions);
    }
}
