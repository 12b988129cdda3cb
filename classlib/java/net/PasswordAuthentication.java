package java.net;

/**
 * A user name and password. The password is a copy of the array given; getPassword returns that
 * copy, which its caller may clear once done with it.
 */
public final class PasswordAuthentication {
    private final String userName;
    private final char[] password;

    public PasswordAuthentication(String userName, char[] password) {
        this.userName = userName;
        this.password = password.clone();
    }

    public String getUserName() {
        return userName;
    }

    public char[] getPassword() {
        return password;
    }
}
